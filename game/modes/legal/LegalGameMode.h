#pragma once

#include "engine/core/Ref.h"
#include "framework/game_modes/GameModeBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::Legal::Managers {
class LegalManager;
}
namespace Modules::Framework::UI::Screens {
class ScreenManager;
}
namespace Framework::UI::Popups {
class PopupManager;
}

namespace Modules::Game::Modes::Legal {

// The consent gate, where the game starts. With both confirmations stored it passes straight on to
// "login"; otherwise it shows the legal screen and popup, whose confirm button stores them and moves
// on. Only when the gate is left with consent does it create the service managers from their
// templates, so no outside service starts before the player has agreed.
class LegalGameMode : public Framework::GameModes::GameModeBehaviour {
public:
    Engine::Ref<Framework::Legal::Managers::LegalManager> legalManager;
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    std::string screenId;
    std::string popupId;
    std::vector<std::shared_ptr<const Engine::Prefab>> prefabPlatformManagers;

    void Init() override;
    void Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args) override;
    void Deactivate() override;

    static void Reflect(Engine::TypeBuilder<LegalGameMode>& type);

private:
    bool HasConsent() const;
};

} // namespace Modules::Game::Modes::Legal
