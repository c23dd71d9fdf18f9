#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Easing.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// One key of an animation curve: the value at a time (seconds into the clip) and the easing of the
// stretch toward the next key. Content writes {"time": 0.25, "value": [1.2, 1.2, 1], "easing": "OutQuad"}.
// Sprite keys hold a sprite name and switch at their time without blending.
template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Easing easing = Easing::Linear;

    static void Reflect(TypeBuilder<Keyframe>& type)
    {
        type.Field("time", &Keyframe::time).Field("value", &Keyframe::value).Field("easing", &Keyframe::easing);
    }
};

namespace Detail {

inline glm::vec3 BlendKeys(const glm::vec3& a, const glm::vec3& b, float t) { return a * (1.0f - t) + b * t; }
inline Color BlendKeys(const Color& a, const Color& b, float t)
{
    const float s = 1.0f - t;
    return { a.r * s + b.r * t, a.g * s + b.g * t, a.b * s + b.b * t, a.a * s + b.a * t };
}

} // namespace Detail

// The value of a curve (keys in time order) at a time: the first key's value before it, the last
// key's value exactly from the last key on, eased blends in between.
template <class T>
T EvaluateCurve(const std::vector<Keyframe<T>>& keys, float time)
{
    if (keys.empty())
        return T{};
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    size_t next = 1;
    while (keys[next].time <= time)
        ++next;
    const Keyframe<T>& from = keys[next - 1];
    const Keyframe<T>& to = keys[next];
    const float span = to.time - from.time;
    const float t = span > 0.0f ? static_cast<float>(Ease(from.easing, (time - from.time) / span)) : 1.0f;
    return Detail::BlendKeys(from.value, to.value, t);
}

// Sprite keys hold: the key last passed.
inline const std::string& EvaluateSteps(const std::vector<Keyframe<std::string>>& keys, float time)
{
    static const std::string none;
    if (keys.empty())
        return none;
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time)
        ++index;
    return keys[index].value;
}

} // namespace Engine
