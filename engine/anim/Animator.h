#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimatorController;
class SceneObject;
template <class T>
class TypeBuilder;

// Plays an AnimatorController on its object: keeps the parameter values, switches states by the
// controller's transitions and applies the current state's clip every frame in OnUpdate.
//   {"type": "Animator", "controller": "anim/chest.controller.json"}
// A state's time counts from the moment it was entered (a state entered during a frame starts
// playing in the next one). Unknown parameter and state names are warned about and ignored.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;

    void SetController(std::shared_ptr<const AnimatorController> newController);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    // Enters the state at its start, whatever the transitions say.
    void Play(const std::string& stateName);

    // The current state of layer 0 (the only layer): its name ("" without a controller or states),
    // the seconds one play of it lasts at its speed, and how far it has played in seconds of clip time.
    const std::string& GetCurrentStateName() const;
    float GetCurrentStateLength() const;
    float GetCurrentStateTime() const;
    bool IsInState(const std::string& stateName) const;

    static void Reflect(TypeBuilder<Animator>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Value {
        bool isSet = false; // trigger or bool
        float number = 0.0f;
    };

    // Binds to the controller when it changed: values from the defaults, the default state entered.
    bool EnsureBound() const;
    void Bind() const;
    void Enter(int stateIndex) const;
    int FindParameter(const std::string& name, const char* operation) const;
    bool TryTransitions();
    void ApplyClip();
    float GetClipLength() const;

    mutable std::shared_ptr<const AnimatorController> bound;
    mutable std::vector<Value> values;
    mutable int stateIndex = -1;
    mutable double clipTime = 0.0;                      // seconds into the current state's clip, speed applied
    mutable int64_t enteredFrame = 0;                   // the frame the state was entered in; it does not advance then
    mutable std::vector<Ref<SceneObject>> trackTargets; // per track of the current clip
};

} // namespace Engine
