#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::UI::Screens {
class ScreenManager;
}

namespace Modules::Game::UI::Popups {

// A second way onto the dream board: its button slides the popup out and then shows the merge
// screen, without a change of game mode.
class MergeGamePopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    // Called from the popup's authored button.
    void EnterMergeGame();
    // Listens for the end of the slide-out.
    void ShowMergeScreen(PopupBehaviour* popupBehaviour);

    static void Reflect(Engine::TypeBuilder<MergeGamePopup>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    Engine::Subscription hideSubscription;
};

} // namespace Modules::Game::UI::Popups
