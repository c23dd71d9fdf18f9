#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// A switch from one state (or from any state: "from": "*") to another, taken in the first frame in
// which every condition holds and, with hasExitTime, the state has played to exitTime (in plays of
// its clip: 1 = the end of the first play). Switches are immediate.
struct AnimatorTransition {
    static constexpr const char* AnyState = "*";

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // An any-state transition may restart the state it leads to (off by default, or a bool condition
    // would restart it every frame).
    bool canTransitionToSelf = false;

    static void Reflect(TypeBuilder<AnimatorTransition>& type);
};

} // namespace Engine
