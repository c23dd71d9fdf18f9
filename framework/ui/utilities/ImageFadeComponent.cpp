/*
 * Supplies FadeComponent with an image as the graphic to fade.
 */
#include "framework/ui/utilities/ImageFadeComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Image.h"

namespace Modules::Framework::UI::Utilities {

void ImageFadeComponent::Reflect(Engine::TypeBuilder<ImageFadeComponent>& type)
{
    type.Field("image", &ImageFadeComponent::image);
}

// Null when no image is set, in which case StartFade starts nothing.
Engine::Graphic* ImageFadeComponent::FindFadeTarget() const { return image.Get(); }

} // namespace Modules::Framework::UI::Utilities
