/*
 * Blends a colour channel by channel, alpha included, from the getter's value at the tween's begin
 * to a fixed end, and hands each result to the setter.
 */
#include "engine/tween/ColorTween.h"

namespace Engine {

ColorTween::ColorTween(const Object& target, Getter getter, Setter setter, const Color& end, double duration)
    : Tween(duration, &target), getter(std::move(getter)), setter(std::move(setter)), end(end)
{
}

void ColorTween::OnBegin()
{
    if (getter)
        start = getter();
}

void ColorTween::Evaluate(double progress)
{
    if (!setter)
        return;
    // Exact at both ends (see TransformTween).
    const float p = static_cast<float>(progress);
    const float q = 1.0f - p;
    // Nothing clamps the channels: an overshooting easing passes progress beyond 0..1.
    setter(Color{ start.r * q + end.r * p, start.g * q + end.g * p, start.b * q + end.b * p, start.a * q + end.a * p });
}

} // namespace Engine
