#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}

namespace Modules::Framework::UI::Utilities {

// The back key (Escape on a desktop, the back button on a phone), one rule after the other:
//   1. a popup is open: the top one is dismissed (each popup says what that means: the settings
//      close, a reward popup collects); one that must be answered stays, and the player is asked
//      whether to quit instead;
//   2. the active mode goes back if it can (the board goes home);
//   3. otherwise the player is asked whether to quit (the popup quitPopupId).
//   {"type": "BackKeyHandler", "quitPopupId": "quit_confirm"}
class BackKeyHandler : public Engine::Component {
public:
    std::string quitPopupId = "quit_confirm";

    // What one press of the back key does (called by the component when the key goes down).
    void Back();

    static void Reflect(Engine::TypeBuilder<BackKeyHandler>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void AskToQuit();

    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<GameModes::GameModeManager> gameModeManager;
};

} // namespace Modules::Framework::UI::Utilities
