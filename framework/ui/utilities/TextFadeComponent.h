#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/utilities/FadeComponent.h"

namespace Engine {
class Label;
}

namespace Modules::Framework::UI::Utilities {

// Fades a text label (the story popup's lines).
//   {"type": "TextFadeComponent", "text": "@line", "alphaStart": 0, "alphaEnd": 1}
class TextFadeComponent : public FadeComponent {
public:
    static void Reflect(Engine::TypeBuilder<TextFadeComponent>& type);

    Engine::Ref<Engine::Label> text;

    Engine::Graphic* FindFadeTarget() const override;
};

} // namespace Modules::Framework::UI::Utilities
