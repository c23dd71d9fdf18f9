/*
 * Keeps the checked state in the tick image's enabled flag alone, so what is drawn and what is
 * reported cannot differ. A click flips that flag through SetChecked, then raises events, then
 * animates the button.
 */
#include "framework/ui/widgets/CheckButton.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utilities/UIAnimationHelper.h"

namespace Modules::Framework::UI::Widgets {

void CheckButton::Reflect(Engine::TypeBuilder<CheckButton>& type)
{
    type.Field("button", &CheckButton::button)
        .Field("imageChecked", &CheckButton::imageChecked)
        .Field("onCheck", &CheckButton::onCheck)
        .Field("onUncheck", &CheckButton::onUncheck)
        .Field("onChange", &CheckButton::onChange)
        .Method("OnClick", &CheckButton::OnClick)
        .Method("SetChecked", &CheckButton::SetChecked);
}

bool CheckButton::IsChecked() const
{
    const Engine::Image* image = imageChecked.Get();
    return image && image->IsEnabled();
}

void CheckButton::SetChecked(bool checked)
{
    if (Engine::Image* image = imageChecked.Get())
        image->SetEnabled(checked);
}

void CheckButton::OnClick()
{
    if (!button)
        return;
    const bool wasChecked = IsChecked();
    SetChecked(!wasChecked);
    // The state is read back because SetChecked does nothing without an image: both reads then
    // give false, and no event is raised. With an unticked image they give false and true, so
    // onCheck and then onChange follow.
    const bool isChecked = IsChecked();
    if (isChecked != wasChecked) {
        if (isChecked)
            onCheck.Invoke();
        else
            onUncheck.Invoke();
        onChange.Invoke();
    }
    // Looked up again after the events, since a listener may have destroyed the button. The
    // animation plays even when the state did not change.
    if (Engine::Button* target = button.Get())
        Modules::Framework::Utilities::UIAnimationHelper::AnimateButton(*target);
}

void CheckButton::OnEnable()
{
    if (Engine::Button* target = button.Get())
        clickSubscription = target->onClick.Subscribe([this] { OnClick(); });
}

void CheckButton::OnDisable() { clickSubscription.Reset(); }

} // namespace Modules::Framework::UI::Widgets
