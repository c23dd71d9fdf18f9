#pragma once

#include <span>
#include <string>

namespace Engine {

template <class T>
class TypeBuilder;
template <class E>
struct EnumName;

enum class AnimatorConditionMode {
    Trigger, // the trigger is set (a bool parameter: is true)
    Equals,  // a bool equals `value`; a float equals `threshold`
    Greater, // a float is greater than `threshold`
    Less,    // a float is less than `threshold`
};

std::span<const EnumName<AnimatorConditionMode>> EnumNames(AnimatorConditionMode);

// One test of a transition: {"parameter": "bounce", "mode": "Trigger"},
// {"parameter": "isOpen", "mode": "Equals", "value": false}, {"parameter": "speed", "mode": "Greater",
// "threshold": 0.5}.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    bool value = true;
    float threshold = 0.0f;

    static void Reflect(TypeBuilder<AnimatorCondition>& type);
};

} // namespace Engine
