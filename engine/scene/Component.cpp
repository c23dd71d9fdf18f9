/*
 * Moves a component through its life: created, enabled, started, disabled, destroyed. SetEnabled,
 * RunEnable and RunDisable keep isLive in step with the component's own switch and its owner's
 * active state, while isCreated and isStarted limit those hooks to one run. Routines belong to the
 * scene but run only for a live component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Component::~Component() = default;

void* Component::operator new(std::size_t size) { return ComponentPool::Allocate(size); }

void Component::operator delete(void* pointer, std::size_t size) { ComponentPool::Release(pointer, size); }

Transform& Component::GetTransform() const { return owner->GetTransform(); }

Scene& Component::GetScene() const { return owner->GetScene(); }

void Component::SetEnabled(bool enabled)
{
    if (isEnabled == enabled)
        return;
    isEnabled = enabled;
    // Under an inactive owner only the flag changes; it counts when RunEnable is next called.
    if (!owner->IsActiveInHierarchy() || isDestroyed)
        return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

void Component::RunEnable()
{
    if (isLive || isDestroyed || !isEnabled || !owner->IsActiveInHierarchy())
        return;
    if (!isCreated) {
        isCreated = true;
        OnCreate();
        // OnCreate may have switched its own object off.
        if (isDestroyed || !isEnabled || !owner->IsActiveInHierarchy())
            return;
    }
    isLive = true;
    OnEnable();
    // OnEnable may have disabled the component again, so isLive is tested once more.
    if (isLive && !isStarted)
        owner->GetScene().QueueStart(*this);
}

void Component::RunDisable()
{
    if (!isLive)
        return;
    // Cleared first, so StartRoutine refuses new routines from OnDisable.
    isLive = false;
    StopAllRoutines();
    OnDisable();
}

void Component::RunStart()
{
    // The component may have been disabled since it was queued. It then stays unstarted, and the
    // next RunEnable queues it again.
    isStartQueued = false;
    if (isStarted || !isLive)
        return;
    isStarted = true;
    OnStart();
}

void Component::RunDestroy()
{
    if (isDestroyed)
        return;
    // OnDisable comes before OnDestroy, and a component that was never created gets neither.
    RunDisable();
    isDestroyed = true;
    if (isCreated)
        OnDestroy();
    StopAllRoutines();
    ReleaseId();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // The routine has already run to its first suspension; what remains is destroyed with the
    // parameter.
    if (!isLive) {
        Log::Warning("Routine not started: the component is inactive");
        return {};
    }
    // A routine that never suspended has nothing to schedule. The empty handle returned is one
    // StopRoutine ignores.
    if (routine.IsDone())
        return {};
    return owner->GetScene().AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (!handle.IsNull())
        owner->GetScene().StopRoutine(handle.id);
}

void Component::StopAllRoutines() { owner->GetScene().StopRoutinesOf(*this); }

} // namespace Engine
