/*
 * Swings a transform property around the value it had when the tween began. Wave turns progress
 * into a signed fraction, and Evaluate adds that fraction of the punch to the stored start.
 */
#include "engine/tween/PunchTween.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

PunchTween::PunchTween(SceneObject& object, TransformProperty property, const glm::vec3& punch, double duration,
                       int vibrato, float elasticity)
    : Tween(duration, &object, Easing::Linear), punch(punch), property(property), vibrato(std::max(1, vibrato)),
      elasticity(std::clamp(elasticity, 0.0f, 1.0f))
{
}

double PunchTween::Wave(double t, int vibrato, float elasticity)
{
    if (t <= 0.0 || t >= 1.0)
        return 0.0;
    // vibrato half-waves, the first toward the punch; the amplitude falls linearly to zero.
    const double wave = std::sin(std::numbers::pi * std::max(1, vibrato) * t);
    const double amplitude = 1.0 - t;
    return wave >= 0.0 ? wave * amplitude : wave * amplitude * std::clamp(elasticity, 0.0f, 1.0f);
}

void PunchTween::OnBegin()
{
    if (auto* object = static_cast<SceneObject*>(GetLiveTarget()))
        start = ReadTransformProperty(*object, property);
}

void PunchTween::Evaluate(double progress)
{
    auto* object = static_cast<SceneObject*>(GetLiveTarget());
    if (!object)
        return;
    const float offset = static_cast<float>(Wave(progress, vibrato, elasticity));
    // Built from the stored start, not the current value, so offsets don't pile up from frame to
    // frame; other changes to the property meanwhile are overwritten.
    WriteTransformProperty(*object, property, start + punch * offset);
}

} // namespace Engine
