#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <cstdint>

namespace Engine {

class Scene;
class SceneObject;
class Transform;

// Handle of a started routine, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsNull() const { return id == 0; }
};

// A piece of behaviour attached to a scene object. The engine drives the protected hooks:
//   OnCreate   once, when the component first becomes active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   OnStart    once, before its first OnUpdate, in the frame after it was created
//   OnUpdate / OnLateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (its routines stop with it)
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed
//   OnAppPause / OnAppQuit    when the app is paused or resumed, and when it quits
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    // The component's own switch. It is live (receives updates) only when enabled and its object is
    // active in the hierarchy.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isLive; }
    bool IsDestroyRequested() const { return isDestroyRequested; }

    // Lower runs first within a frame phase; set once where the type is registered.
    int GetExecutionOrder() const { return executionOrder; }

    // Starts a routine that belongs to this component. A routine handed to an inactive component is
    // dropped, as it could never run.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool isPaused) { (void)isPaused; }
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Scene;

    // The engine's side of the lifecycle; each keeps the flags consistent and is safe to call again.
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    SceneObject* owner = nullptr;
    int executionOrder = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;      // OnEnable ran and OnDisable has not since
    bool isStarted = false;
    bool isStartQueued = false;
    bool isDestroyRequested = false;
    bool isDestroyed = false;
};

} // namespace Engine
