#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
class Image;
} // namespace Engine

namespace Modules::Framework::UI::Widgets::ProgressBar {

// A bar filled to `progress` (0..1; values outside are clamped when shown). The fill image is a
// Filled image; the bar writes its fill fraction every frame, late in the frame so that a tween of
// progress shows in the frame it moved.
//   {"type": "ProgressBar", "imageFill": "@fill", "progress": 0.35}
class ProgressBar : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<ProgressBar>& type);

    Engine::Ref<Engine::Image> imageFill;
    float progress = 0.0f;

protected:
    void OnLateUpdate() override;
};

} // namespace Modules::Framework::UI::Widgets::ProgressBar
