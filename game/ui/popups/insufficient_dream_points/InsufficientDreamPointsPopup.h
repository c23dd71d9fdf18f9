#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}

namespace Modules::Game::UI::Popups::InsufficientDreamPoints {

// "insufficient_dreampoints": the quest costs more dream points than the player has. Its confirm
// control goes to the dream board, where dream points are earned; its close control just closes it.
// It stands in place from the start (no slide-in).
class InsufficientDreamPointsPopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;

    // Hides every popup and switches to the board.
    void OnSubmit();

    static void Reflect(Engine::TypeBuilder<InsufficientDreamPointsPopup>& type);

protected:
    // Does not run the base's first-frame step: the popup never slides in.
    void OnStart() override;
};

} // namespace Modules::Game::UI::Popups::InsufficientDreamPoints
