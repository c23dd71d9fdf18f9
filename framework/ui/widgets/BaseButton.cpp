/*
 * Turns one platform click into two events with the press animation between them. Enabling the
 * component subscribes to the button and disabling it unsubscribes, while OnClick can also be
 * called by name from content.
 */
#include "framework/ui/widgets/BaseButton.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "framework/utilities/UIAnimationHelper.h"

namespace Modules::Framework::UI::Widgets::BaseButton {

using Modules::Framework::Utilities::UIAnimationHelper;

void BaseButton::Reflect(Engine::TypeBuilder<BaseButton>& type)
{
    type.Field("button", &BaseButton::button)
        .Field("onClick", &BaseButton::onClick)
        .Field("onClickComplete", &BaseButton::onClickComplete)
        .Method("OnClick", &BaseButton::OnClick);
}

void BaseButton::OnEnable()
{
    // The lambda holds a bare this, so it relies on OnDisable dropping the subscription. OnClick
    // is virtual, so a derived button's override runs here.
    if (Engine::Button* target = button.Get())
        clickSubscription = target->onClick.Subscribe([this] { OnClick(); });
}

void BaseButton::OnDisable() { clickSubscription.Reset(); }

void BaseButton::OnClick()
{
    Engine::Button* target = button.Get();
    if (!target)
        return;
    onClick.Invoke();
    // A listener may have destroyed the button.
    if (Engine::Button* still = button.Get())
        AnimateAndComplete(*still);
}

void BaseButton::AnimateAndComplete(Engine::Button& target)
{
    // The animation outlasts this call, so the callback keeps a Ref and raises nothing if the
    // component is gone by then.
    Engine::Ref<BaseButton> self(this);
    UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(target), [self] {
        if (BaseButton* live = self.Get())
            live->onClickComplete.Invoke();
    });
}

} // namespace Modules::Framework::UI::Widgets::BaseButton
