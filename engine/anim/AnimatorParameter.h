#pragma once

#include <span>
#include <string>

namespace Engine {

template <class T>
class TypeBuilder;
template <class E>
struct EnumName;

// A trigger is set by SetTrigger and stays set until a transition that tests it fires (or
// ResetTrigger clears it).
enum class AnimatorParameterType { Trigger,
                                   Bool,
                                   Float };

std::span<const EnumName<AnimatorParameterType>> EnumNames(AnimatorParameterType);

// A value the game sets and transitions test: {"name": "isOpen", "type": "Bool", "defaultBool": true}
// or {"name": "speed", "type": "Float", "defaultFloat": 1.0} or {"name": "bounce", "type": "Trigger"}.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;

    static void Reflect(TypeBuilder<AnimatorParameter>& type);
};

} // namespace Engine
