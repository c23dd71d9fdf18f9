#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::GameState::Managers {
class GameStateManager;
}

namespace Modules::Game::DecorationSystem {

// A tester's way to restyle decorations before the story asks for it (only with --dev): key 1
// opens the choose-option popup for the first decoration named in targetNames, key 2 for the second,
// and so on up to 9. Confirming saves all game state, as the end of a quest does, so the look is kept
// over a restart; cancelling puts the old look back.
//   {"type": "DecorationDeveloperKeys", "targetNames": ["Bench", "Bridge"]}
class DecorationDeveloperKeys : public Engine::Component {
public:
    std::vector<std::string> targetNames; // scene-object names of decorations

    // Opens the popup for the decoration with the scene-object name; false when there is no such
    // decoration, no popup manager, or the popup is already open.
    bool OpenChooseOption(const std::string& targetName);

    static void Reflect(Engine::TypeBuilder<DecorationDeveloperKeys>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<Framework::GameState::Managers::GameStateManager> gameStateManager;
};

} // namespace Modules::Game::DecorationSystem
