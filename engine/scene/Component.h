#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace Engine {

class Scene;
class SceneObject;
class Transform;

namespace Detail {
template <class T>
struct FrameHookProbe;
}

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

    // Components live in the component pool (side by side with others of their size, for the
    // frame walk); the deleting destructor passes the size of the type that is freed.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size);
    // Over-aligned types keep to the heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* pointer, std::size_t, std::align_val_t alignment) { ::operator delete(pointer, alignment); }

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

    // Records whether the type T (this component's own) overrides OnUpdate and OnLateUpdate; the
    // frame walks a component only for the hooks it has. Called where a component of a known type is
    // made, before it is attached; a component made without it is walked for both.
    template <class T>
    void NoteFrameHooksOf()
    {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (!std::is_final_v<T>) {
            hasUpdate = Detail::FrameHookProbe<T>::HasUpdate();
            hasLateUpdate = Detail::FrameHookProbe<T>::HasLateUpdate();
        }
    }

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
    bool isLive = false; // OnEnable ran and OnDisable has not since
    bool isStarted = false;
    bool isStartQueued = false;
    bool isDestroyRequested = false;
    bool isDestroyed = false;
    bool hasUpdate = true;     // the type overrides OnUpdate (or is not known)
    bool hasLateUpdate = true; // the same for OnLateUpdate
};

namespace Detail {

// Tells whether T overrides a frame hook: a hook named through a class derived from T has the
// pointer-to-member type of the class that last declared it. A hook that cannot be named from here
// (declared private) counts as overridden.
template <class T>
struct FrameHookProbe : T {
    static constexpr bool HasUpdate()
    {
        if constexpr (requires { &FrameHookProbe::OnUpdate; })
            return !std::is_same_v<decltype(&FrameHookProbe::OnUpdate), void (Component::*)()>;
        else
            return true;
    }
    static constexpr bool HasLateUpdate()
    {
        if constexpr (requires { &FrameHookProbe::OnLateUpdate; })
            return !std::is_same_v<decltype(&FrameHookProbe::OnLateUpdate), void (Component::*)()>;
        else
            return true;
    }
};

} // namespace Detail

} // namespace Engine
