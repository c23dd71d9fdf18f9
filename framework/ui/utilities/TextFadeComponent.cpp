/*
 * Supplies FadeComponent with a label as the graphic to fade.
 */
#include "framework/ui/utilities/TextFadeComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Label.h"

namespace Modules::Framework::UI::Utilities {

void TextFadeComponent::Reflect(Engine::TypeBuilder<TextFadeComponent>& type)
{
    type.Field("text", &TextFadeComponent::text);
}

// Null when no label is set, in which case StartFade starts nothing.
Engine::Graphic* TextFadeComponent::FindFadeTarget() const { return text.Get(); }

} // namespace Modules::Framework::UI::Utilities
