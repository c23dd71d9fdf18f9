#include "game/merge/popups/MergeGamePopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/screens/ScreenManager.h"

namespace Modules::Game::UI::Popups {

void MergeGamePopup::OnCreate()
{
    PopupBehaviour::OnCreate();
    screenManager = GetScene().FindFirst<Framework::UI::Screens::ScreenManager>();
}

void MergeGamePopup::EnterMergeGame()
{
    // Listen before hiding: a popup without a wrapper reports the end of its slide-out at once.
    // A second press while sliding out does not show the screen twice.
    if (!hideSubscription.IsConnected())
        hideSubscription = onHideComplete.Subscribe([this](PopupBehaviour* popup) { ShowMergeScreen(popup); });
    Hide();
}

void MergeGamePopup::ShowMergeScreen(PopupBehaviour* /*popupBehaviour*/)
{
    hideSubscription.Reset();
    if (auto* screens = screenManager.Get())
        screens->Show("merge");
}

void MergeGamePopup::Reflect(Engine::TypeBuilder<MergeGamePopup>& type)
{
    type.Base<PopupBehaviour>().Method("EnterMergeGame", &MergeGamePopup::EnterMergeGame);
}

} // namespace Modules::Game::UI::Popups
