/*
 * Blends one number from a start to an end, keeps the latest result for GetValue and passes it to
 * the setter if there is one.
 */
#include "engine/tween/FloatTween.h"

namespace Engine {

FloatTween::FloatTween(const Object& target, Getter getter, Setter setter, float end, double duration)
    : Tween(duration, &target), getter(std::move(getter)), setter(std::move(setter)), start(0.0f), end(end),
      value(0.0f)
{
}

FloatTween::FloatTween(float from, float to, double duration, Setter onValue)
    : Tween(duration, nullptr), setter(std::move(onValue)), start(from), end(to), value(from)
{
}

// Without a getter, start keeps the value given to the constructor.
void FloatTween::OnBegin()
{
    if (getter)
        start = getter();
}

void FloatTween::Evaluate(double progress)
{
    // Exact at both ends (see TransformTween).
    const float p = static_cast<float>(progress);
    value = start * (1.0f - p) + end * p;
    if (setter)
        setter(value);
}

} // namespace Engine
