/*
 * One flag drives both the background sprite and how far a click goes. OnStart and
 * SetButtonEnabled bring the sprite in line with the flag, and OnClick reads the flag to decide
 * whether to animate and complete.
 */
#include "framework/ui/widgets/StateButton.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Modules::Framework::UI::Widgets::StateButton {

void StateButton::Reflect(Engine::TypeBuilder<StateButton>& type)
{
    type.Field("isButtonEnabled", &StateButton::isButtonEnabled)
        .Field("background", &StateButton::background)
        .Field("spriteEnabled", &StateButton::spriteEnabled)
        .Field("spriteDisabled", &StateButton::spriteDisabled)
        .Method("SetButtonEnabled", &StateButton::SetButtonEnabled);
}

void StateButton::SetButtonEnabled(bool enabled)
{
    isButtonEnabled = enabled;
    UpdateBackground();
}

void StateButton::OnClick()
{
    onClick.Invoke();
    // Tested after onClick, so a listener that switches the state decides whether this same click
    // completes.
    if (!isButtonEnabled)
        return;
    if (Engine::Button* target = button.Get())
        AnimateAndComplete(*target);
}

// Reflection binds the flag itself, not SetButtonEnabled, so the matching sprite is first set
// here.
void StateButton::OnStart() { UpdateBackground(); }

void StateButton::UpdateBackground()
{
    if (Engine::Image* image = background.Get())
        image->SetSprite(isButtonEnabled ? spriteEnabled : spriteDisabled);
}

} // namespace Modules::Framework::UI::Widgets::StateButton
