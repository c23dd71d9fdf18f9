/*
 * Sends the player from the popup to the "merge" game mode, using the two managers looked up in
 * OnStart. A confirm before that lookup finds neither and does nothing.
 */
#include "game/ui/popups/insufficient_dream_points/InsufficientDreamPointsPopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"

namespace Modules::Game::UI::Popups::InsufficientDreamPoints {

void InsufficientDreamPointsPopup::OnStart()
{
    gameModeManager = GetScene().FindFirst<Framework::GameModes::GameModeManager>();
    popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
}

void InsufficientDreamPointsPopup::OnSubmit()
{
    // The popups are told to hide before the mode changes. Each manager is checked by itself, so a
    // missing popup manager does not stop the switch.
    if (::Framework::UI::Popups::PopupManager* popups = popupManager.Get())
        popups->HideAll();
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get())
        modes->SwitchTo("merge");
}

void InsufficientDreamPointsPopup::Reflect(Engine::TypeBuilder<InsufficientDreamPointsPopup>& type)
{
    type.Base<PopupBehaviour>().Method("OnSubmit", &InsufficientDreamPointsPopup::OnSubmit);
}

} // namespace Modules::Game::UI::Popups::InsufficientDreamPoints
