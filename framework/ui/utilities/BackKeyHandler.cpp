/*
 * Polls Escape once per frame and passes each press down a chain: the top popup, then the active
 * game mode, then the quit question. Both managers are looked up at creation, and their references
 * are checked again at every press.
 */
#include "framework/ui/utilities/BackKeyHandler.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "framework/ui/popups/PopupManager.h"

#include <cassert>

namespace Modules::Framework::UI::Utilities {

void BackKeyHandler::Reflect(Engine::TypeBuilder<BackKeyHandler>& type)
{
    type.Field("quitPopupId", &BackKeyHandler::quitPopupId).Method("Back", &BackKeyHandler::Back);
}

void BackKeyHandler::OnCreate()
{
    popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
    gameModeManager = GetScene().FindFirst<GameModes::GameModeManager>();
    // Only the popup manager is required; without a mode manager, Back skips that step.
    assert(popupManager && "the back key dismisses popups and asks before quitting");
}

void BackKeyHandler::OnUpdate()
{
    if (Engine::Input::WasKeyPressedThisFrame(Engine::Key::Escape))
        Back();
}

void BackKeyHandler::Back()
{
    if (auto* popups = popupManager.Get()) {
        // An open popup ends the search whatever it answers, so the mode behind it does not see
        // the press.
        if (::Framework::UI::Popups::PopupBehaviour* top = popups->FindTopPopup()) {
            if (!top->Back())
                AskToQuit();
            return;
        }
    }
    if (auto* modes = gameModeManager.Get())
        if (GameModes::GameModeBehaviour* mode = modes->FindActiveGameMode(); mode && mode->Back())
            return;
    AskToQuit();
}

void BackKeyHandler::AskToQuit()
{
    auto* popups = popupManager.Get();
    // Pressing again while the quit popup is up does not show it twice.
    if (popups && !popups->IsVisible(quitPopupId))
        popups->Show(quitPopupId);
}

} // namespace Modules::Framework::UI::Utilities
