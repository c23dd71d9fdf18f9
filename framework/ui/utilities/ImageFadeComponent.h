#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/utilities/FadeComponent.h"

namespace Engine {
class Image;
}

namespace Modules::Framework::UI::Utilities {

// Fades an image (the completion popups' flare fades in over two seconds).
//   {"type": "ImageFadeComponent", "image": "@flare", "alphaStart": 0, "alphaEnd": 1}
class ImageFadeComponent : public FadeComponent {
public:
    static void Reflect(Engine::TypeBuilder<ImageFadeComponent>& type);

    Engine::Ref<Engine::Image> image;

    Engine::Graphic* FindFadeTarget() const override;
};

} // namespace Modules::Framework::UI::Utilities
