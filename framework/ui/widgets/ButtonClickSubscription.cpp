/*
 * Ties one listener to one button's click and remembers both for removal.
 */
#include "framework/ui/widgets/ButtonClickSubscription.h"

#include "engine/ui/Button.h"

namespace Modules::Framework::UI::Widgets {

void ButtonClickSubscription::Subscribe(Engine::Button* target, std::function<void()> onClick)
{
    // Without this, a second Subscribe would overwrite the earlier listener's id and leave that
    // listener attached.
    Unsubscribe();
    if (!target)
        return;
    button = target;
    listenerId = target->onClick.AddListener(std::move(onClick));
}

void ButtonClickSubscription::Unsubscribe()
{
    if (Engine::Button* target = button.Get())
        target->onClick.RemoveListener(listenerId);
    button.Reset();
    listenerId = 0;
}

} // namespace Modules::Framework::UI::Widgets
