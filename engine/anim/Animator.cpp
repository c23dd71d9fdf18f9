/*
 * Runs a controller's state machine and writes the current clip's values to scene objects each
 * frame. Calls go through EnsureBound first, which rebinds when the controller has changed, so the
 * parameter values and stateIndex belong to the bound controller. An update advances clipTime,
 * applies the clip and then tests the transitions, applying once more after a switch. Enter is
 * where a state begins: it resets the clock and resolves the track paths into trackTargets, which
 * runs parallel to the clip's sorted tracks.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {
namespace {

// GetCurrentStateName returns a reference, so the empty name has to outlive the call.
const std::string NoState;

// Follows a path of child names from an object; "" is the object itself.
SceneObject* FindByPath(SceneObject& root, std::string_view path)
{
    SceneObject* object = &root;
    while (object && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // "Icon/Glow" takes two rounds, Icon and then Glow below it. An empty part stays on the
        // same object, so "Icon//Glow" leads to the same place; a missing child gives null and
        // ends the loop.
        object = name.empty() ? object : object->FindChild(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return object;
}

} // namespace

void Animator::Reflect(TypeBuilder<Animator>& type)
{
    type.Field("controller", &Animator::controller)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController)
{
    controller = std::move(newController);
    EnsureBound();
}

// Const, with mutable members behind it, because getters may be the first call after a controller
// change and must bind too.
bool Animator::EnsureBound() const
{
    // Comparing the pointers also catches a controller written straight to the public field, by
    // content or code, without SetController.
    if (bound != controller)
        Bind();
    return bound != nullptr;
}

void Animator::Bind() const
{
    // Set before anything else, even to null: Enter reads it, and a null controller then counts as
    // bound and is not bound again on every call.
    bound = controller;
    values.clear();
    stateIndex = -1;
    trackTargets.clear();
    if (!bound)
        return;
    for (const AnimatorParameter& parameter : bound->parameters) {
        Value value;
        // Only a Bool takes its authored default here; a trigger starts clear whatever defaultBool
        // says.
        value.isSet = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
        value.number = parameter.defaultFloat;
        values.push_back(value);
    }
    bound->GetLinks(); // reports broken names now rather than at the first transition
    Enter(bound->GetDefaultStateIndex());
}

void Animator::Enter(int index) const
{
    stateIndex = index;
    clipTime = 0.0;
    // OnUpdate compares this with the current frame, so a state entered before the update in the
    // same frame still shows its start.
    enteredFrame = Time::FrameCount();
    trackTargets.clear();
    // A negative index means there is no state to play; stateIndex keeps it and the callers test
    // for it.
    if (index < 0)
        return;
    const AnimatorState& state = bound->states[static_cast<size_t>(index)];
    if (!state.clip)
        return;
    // Paths are resolved once per entry. A child added or renamed later is picked up when the
    // state is entered again.
    for (const AnimationTrack& track : state.clip->GetSortedTracks()) {
        SceneObject* target = FindByPath(GetSceneObject(), track.path);
        if (!target)
            Log::Warning("Animation track path not found: " + track.path + " (" + state.clip->GetPath() + ")");
        // A missing target is stored as well, since ApplyClip pairs target i with track i; leaving
        // it out would shift the later tracks onto wrong objects.
        trackTargets.emplace_back(target);
    }
}

// Binds before looking up, so an index of zero or more is valid for both bound->parameters and
// values. The operation only names the caller in the warning.
int Animator::FindParameter(const std::string& name, const char* operation) const
{
    if (!EnsureBound())
        return -1;
    const int index = bound->FindParameterIndex(name);
    if (index < 0)
        Log::Warning(std::string(operation) + ": unknown animator parameter " + name + " (" + bound->GetPath() + ")");
    return index;
}

void Animator::SetTrigger(const std::string& name)
{
    if (const int index = FindParameter(name, "SetTrigger"); index >= 0)
        values[static_cast<size_t>(index)].isSet = true;
}

void Animator::ResetTrigger(const std::string& name)
{
    if (const int index = FindParameter(name, "ResetTrigger"); index >= 0)
        values[static_cast<size_t>(index)].isSet = false;
}

void Animator::SetBool(const std::string& name, bool value)
{
    if (const int index = FindParameter(name, "SetBool"); index >= 0)
        values[static_cast<size_t>(index)].isSet = value;
}

void Animator::SetFloat(const std::string& name, float value)
{
    if (const int index = FindParameter(name, "SetFloat"); index >= 0)
        values[static_cast<size_t>(index)].number = value;
}

bool Animator::GetBool(const std::string& name) const
{
    const int index = FindParameter(name, "GetBool");
    return index >= 0 && values[static_cast<size_t>(index)].isSet;
}

float Animator::GetFloat(const std::string& name) const
{
    const int index = FindParameter(name, "GetFloat");
    return index >= 0 ? values[static_cast<size_t>(index)].number : 0.0f;
}

// Triggers and bools share isSet, so one lookup answers for both.
bool Animator::IsTriggerSet(const std::string& name) const { return GetBool(name); }

void Animator::Play(const std::string& stateName)
{
    if (!EnsureBound())
        return;
    const int index = bound->FindStateIndex(stateName);
    if (index < 0) {
        Log::Warning("Animator state not found: " + stateName + " (" + bound->GetPath() + ")");
        return;
    }
    // Playing the current state again restarts it. Parameter values and waiting triggers are left
    // as they are.
    Enter(index);
}

const std::string& Animator::GetCurrentStateName() const
{
    if (!EnsureBound() || stateIndex < 0)
        return NoState;
    return bound->states[static_cast<size_t>(stateIndex)].name;
}

float Animator::GetClipLength() const
{
    if (!EnsureBound() || stateIndex < 0)
        return 0.0f;
    const AnimatorState& state = bound->states[static_cast<size_t>(stateIndex)];
    return state.clip ? state.clip->GetLength() : 0.0f;
}

float Animator::GetCurrentStateLength() const
{
    // Called first because it may bind, which changes the stateIndex tested below.
    const float length = GetClipLength();
    if (stateIndex < 0)
        return 0.0f;
    // Playing backwards takes as long as forwards, hence the absolute value: a 0.6 second clip
    // lasts 0.3 at speed 2 or -2. Speed 0 would divide by zero, so the plain clip length is
    // returned.
    const float speed = std::abs(bound->states[static_cast<size_t>(stateIndex)].speed);
    return speed > 0.0f ? length / speed : length;
}

float Animator::GetCurrentStateTime() const
{
    EnsureBound();
    // The time is neither wrapped nor clamped: a looping 0.6 second clip can report 1.5.
    return static_cast<float>(clipTime);
}

bool Animator::IsInState(const std::string& stateName) const { return GetCurrentStateName() == stateName; }

// Binding on creation starts the default state's clock when the animator appears, as a tween's.
void Animator::OnCreate() { EnsureBound(); }

void Animator::OnUpdate()
{
    if (!EnsureBound() || stateIndex < 0)
        return;
    // A negative speed runs the clock below zero, which ApplyClip wraps or clamps.
    if (Time::FrameCount() > enteredFrame)
        clipTime += Time::DeltaTime() * bound->states[static_cast<size_t>(stateIndex)].speed;
    // The state shows where it got to (a state left at its exit time shows its last frame), then a
    // transition may switch, and the new state shows its start on top.
    ApplyClip();
    if (TryTransitions())
        ApplyClip();
}

bool Animator::TryTransitions()
{
    // Links run parallel to the controller's transitions, so one index serves both.
    const std::vector<AnimatorController::Link>& links = bound->GetLinks();
    const float length = GetClipLength();
    // Plays of the clip so far; a state without length has played out at once.
    const double played = length > 0.0f ? clipTime / length : INFINITY;

    auto holds = [&](size_t index) {
        const AnimatorController::Link& link = links[index];
        const AnimatorTransition& transition = bound->transitions[index];
        // Has to come before the lookups below: an unusable link can hold -1 for its target or for
        // a parameter, which would index out of range.
        if (!link.isUsable)
            return false;
        if (link.from < 0 && link.to == stateIndex && !transition.canTransitionToSelf)
            return false;
        // The small tolerance absorbs rounding in summed frame times, so 0.9999995 plays count as
        // reaching exitTime 1. As clipTime is not wrapped, an exitTime of 2.5 on a loop means
        // halfway through the third play.
        if (transition.hasExitTime && played + 1e-6 < transition.exitTime)
            return false;
        // A transition without conditions passes this loop at once and depends on its exit time
        // alone, if it has one.
        for (size_t c = 0; c < transition.conditions.size(); ++c) {
            const AnimatorCondition& condition = transition.conditions[c];
            const AnimatorParameter& parameter = bound->parameters[static_cast<size_t>(link.conditionParameters[c])];
            const Value& value = values[static_cast<size_t>(link.conditionParameters[c])];
            // Triggers and bools read as 1 or 0, so Greater and Less work on them too: a set bool
            // is greater than 0.5.
            const float number = parameter.type == AnimatorParameterType::Float ? value.number : (value.isSet ? 1.0f : 0.0f);
            bool passes = false;
            switch (condition.mode) {
            case AnimatorConditionMode::Trigger: passes = value.isSet; break;
            case AnimatorConditionMode::Equals:
                passes = parameter.type == AnimatorParameterType::Float ? number == condition.threshold
                                                                        : value.isSet == condition.value;
                break;
            case AnimatorConditionMode::Greater: passes = number > condition.threshold; break;
            case AnimatorConditionMode::Less: passes = number < condition.threshold; break;
            }
            if (!passes)
                return false;
        }
        return true;
    };

    // Any-state transitions come first, then the current state's own, each in authored order; one
    // switch a frame.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < links.size(); ++i) {
            const bool isAny = links[i].from < 0;
            // The first pass lets through only any-state links, the second only those leaving the
            // current state. The conditions are tested last, for links that belong to the pass.
            if ((pass == 0) != isAny || (!isAny && links[i].from != stateIndex) || !holds(i))
                continue;
            // The triggers the transition tested are used up.
            for (int parameter : links[i].conditionParameters)
                if (bound->parameters[static_cast<size_t>(parameter)].type == AnimatorParameterType::Trigger)
                    values[static_cast<size_t>(parameter)].isSet = false;
            Enter(links[i].to);
            return true;
        }
    }
    // Triggers that no transition used stay set for later frames.
    return false;
}

// Needs a valid stateIndex: OnUpdate checks it before the first call, and a usable link's target
// provides it for the second.
void Animator::ApplyClip()
{
    const AnimatorState& state = bound->states[static_cast<size_t>(stateIndex)];
    if (!state.clip)
        return;
    const float length = state.clip->GetLength();
    double time = clipTime;
    // Frame times add up with rounding errors; a play that is within a microsecond of its end is at
    // its end, so a clip lands exactly on its last keys.
    if (length > 0.0f && !state.loop && std::abs(time - length) < 1e-6)
        time = length;
    // Without a length there is nothing to wrap or clamp to, and fmod by zero would give NaN.
    if (length > 0.0f) {
        if (state.loop) {
            // With a length of 0.6, a clock at 1.5 wraps to 0.3. The remainder keeps the sign of
            // the clock, so -0.2 stays -0.2 and the length is added to reach 0.4.
            time = std::fmod(time, static_cast<double>(length));
            if (time < 0.0)
                time += length;
        } else {
            // Past the end the last keys hold; playing backwards holds at time 0.
            time = std::clamp(time, 0.0, static_cast<double>(length));
        }
    }
    const float at = static_cast<float>(time);
    const std::vector<AnimationTrack>& tracks = state.clip->GetSortedTracks();
    for (size_t i = 0; i < tracks.size() && i < trackTargets.size(); ++i) {
        SceneObject* target = trackTargets[i].Get();
        if (!target)
            continue;
        const AnimationTrack& track = tracks[i];
        Transform& transform = target->GetTransform();
        if (!track.scale.empty())
            transform.SetLocalScale(EvaluateCurve(track.scale, at));
        if (!track.position.empty())
            transform.SetLocalPosition(EvaluateCurve(track.position, at));
        if (!track.rotation.empty())
            transform.SetLocalEulerAngles(EvaluateCurve(track.rotation, at));
        // Tracks that only move the object skip the component searches.
        if (track.color.empty() && track.sprite.empty())
            continue;
        // Colour and sprite keys reach a world sprite or, on user-interface objects, the graphic.
        if (SpriteRenderer* renderer = target->FindComponent<SpriteRenderer>()) {
            if (!track.color.empty())
                renderer->SetColor(EvaluateCurve(track.color, at));
            if (!track.sprite.empty()) {
                const std::string& sprite = EvaluateSteps(track.sprite, at);
                // Set only when the name changes, so a held sprite is not set again every frame.
                if (renderer->GetSpriteName() != sprite)
                    renderer->SetSprite(sprite);
            }
        } else if (Graphic* graphic = target->FindComponent<Graphic>()) {
            if (!track.color.empty())
                graphic->SetColor(EvaluateCurve(track.color, at));
            // Of the graphics only an Image takes a sprite here; others get just the colour.
            if (Image* image = dynamic_cast<Image*>(graphic); image && !track.sprite.empty()) {
                const std::string& sprite = EvaluateSteps(track.sprite, at);
                if (image->GetSpriteName() != sprite)
                    image->SetSprite(sprite);
            }
        }
    }
}

} // namespace Engine
