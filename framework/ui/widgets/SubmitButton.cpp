/*
 * Adds a caption to the base button and registers SetText for calls by name. The text goes
 * straight to the label and is not kept, so a label assigned later does not receive it.
 */
#include "framework/ui/widgets/SubmitButton.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Label.h"

namespace Modules::Framework::UI::Widgets::SubmitButton {

void SubmitButton::Reflect(Engine::TypeBuilder<SubmitButton>& type)
{
    type.Field("textLabel", &SubmitButton::textLabel).Method("SetText", &SubmitButton::SetText);
}

void SubmitButton::SetText(const std::string& text)
{
    if (Engine::Label* label = textLabel.Get())
        label->SetText(text);
}

} // namespace Modules::Framework::UI::Widgets::SubmitButton
