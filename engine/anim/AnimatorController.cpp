/*
 * Turns the names in a controller file into indices, so that Animator can test transitions each
 * frame without comparing strings. The name tables and Reflect methods describe the content's
 * words and fields, and the Find methods search by name, giving -1 for no match. GetLinks resolves
 * all transitions on its first call and keeps the result in the controller, so later changes to
 * states, parameters or transitions are not seen. A broken name disables just the transitions that
 * use it, with a warning.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {
namespace {

// Content files spell the types with these words, so changing one breaks the files that use it.
constexpr EnumName<AnimatorParameterType> ParameterTypeNames[] = {
    { AnimatorParameterType::Trigger, "Trigger" },
    { AnimatorParameterType::Bool, "Bool" },
    { AnimatorParameterType::Float, "Float" },
};

constexpr EnumName<AnimatorConditionMode> ConditionModeNames[] = {
    { AnimatorConditionMode::Trigger, "Trigger" },
    { AnimatorConditionMode::Equals, "Equals" },
    { AnimatorConditionMode::Greater, "Greater" },
    { AnimatorConditionMode::Less, "Less" },
};

} // namespace

// The argument only picks the overload. The span points into a table with static storage, so it
// stays valid after the return.
std::span<const EnumName<AnimatorParameterType>> EnumNames(AnimatorParameterType) { return ParameterTypeNames; }
std::span<const EnumName<AnimatorConditionMode>> EnumNames(AnimatorConditionMode) { return ConditionModeNames; }

void AnimatorParameter::Reflect(TypeBuilder<AnimatorParameter>& type)
{
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultBool", &AnimatorParameter::defaultBool)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat);
}

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& type)
{
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("value", &AnimatorCondition::value)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& type)
{
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop);
}

void AnimatorTransition::Reflect(TypeBuilder<AnimatorTransition>& type)
{
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& type)
{
    type.Field("defaultState", &AnimatorController::defaultState)
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

// When names repeat, the first match wins.
int AnimatorController::FindStateIndex(std::string_view name) const
{
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterIndex(std::string_view name) const
{
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Gives -1 only when there are no states, which Enter takes as having no current state. An empty
// or unknown default name falls back to the first state.
int AnimatorController::GetDefaultStateIndex() const
{
    if (states.empty())
        return -1;
    if (defaultState.empty())
        return 0;
    const int index = FindStateIndex(defaultState);
    if (index < 0) {
        Log::Warning("Animator default state not found: " + defaultState + " (" + GetPath() + ")");
        return 0;
    }
    return index;
}

const std::vector<AnimatorController::Link>& AnimatorController::GetLinks() const
{
    // Resolved once, on first use, so a content mistake is reported once however many animators
    // share the controller.
    if (isLinked)
        return links;
    isLinked = true;
    links.clear();
    for (const AnimatorTransition& transition : transitions) {
        Link link;
        link.isUsable = true;
        if (transition.from != AnimatorTransition::AnyState) {
            link.from = FindStateIndex(transition.from);
            if (link.from < 0) {
                Log::Warning("Animator transition from unknown state: " + transition.from + " (" + GetPath() + ")");
                // from is now -1, which Animator reads as any-state; this flag is what stops the
                // link from firing in every state.
                link.isUsable = false;
            }
        }
        link.to = FindStateIndex(transition.to);
        if (link.to < 0) {
            Log::Warning("Animator transition to unknown state: " + transition.to + " (" + GetPath() + ")");
            link.isUsable = false;
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            const int parameter = FindParameterIndex(condition.parameter);
            if (parameter < 0) {
                Log::Warning("Animator condition on unknown parameter: " + condition.parameter + " (" + GetPath() + ")");
                link.isUsable = false;
            }
            // Added even when -1, so that the list lines up with the transition's conditions by
            // index; Animator checks isUsable before it reads the entries.
            link.conditionParameters.push_back(parameter);
        }
        // Broken links are kept too, because Animator pairs links and transitions by index: three
        // transitions with the second one broken still give three links.
        links.push_back(std::move(link));
    }
    return links;
}

} // namespace Engine
