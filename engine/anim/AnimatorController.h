#pragma once

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/content/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// The data of an animator, a content file:
//   {"type": "AnimatorController", "defaultState": "Idle",
//    "parameters": [{"name": "open", "type": "Trigger"}],
//    "states": [{"name": "Idle", "clip": "anim/idle.json", "loop": true}, {"name": "Open", ...}],
//    "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"parameter": "open"}]},
//                    {"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
// Without a defaultState the first state is the start. Names that lead nowhere (a transition to a
// missing state, a condition on a missing parameter) are warned about once; such a transition never
// fires.
class AnimatorController : public Asset {
public:
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // The transitions by index: -1 for "any state" (from) and for a name that is not known.
    struct Link {
        int from = -1;
        int to = -1;
        bool isUsable = false;                // `to` exists and every condition names a parameter
        std::vector<int> conditionParameters; // parallel to the transition's conditions
    };

    int FindStateIndex(std::string_view name) const;
    int FindParameterIndex(std::string_view name) const;
    int GetDefaultStateIndex() const;
    const std::vector<Link>& GetLinks() const;

    static void Reflect(TypeBuilder<AnimatorController>& type);

private:
    mutable std::vector<Link> links;
    mutable bool isLinked = false;
};

} // namespace Engine
