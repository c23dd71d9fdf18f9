#pragma once

#include "framework/ui/popups/PopupBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Framework::UI::Popups::Quit {

// "quit_confirm": asks whether to leave the game, shown by the back key where there is nowhere left
// to go back to. Its buttons call Quit and Stay; the back key again means stay.
class QuitConfirmPopup : public PopupBehaviour {
public:
    static constexpr const char* PopupId = "quit_confirm";

    // Ends the game (the game saves as it always does when the app quits).
    void Quit();
    void Stay() { Hide(); }

    static void Reflect(Engine::TypeBuilder<QuitConfirmPopup>& type);
};

} // namespace Framework::UI::Popups::Quit
