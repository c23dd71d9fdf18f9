#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace Engine {

Scene::Scene(std::string name) : name(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

void Scene::Start()
{
    if (isStarted)
        return;
    // Set before the hooks run, so roots they create count as active in Attach.
    isStarted = true;
    std::vector<Component*> toEnable;
    std::vector<Component*> toDisable;
    for (SceneObject* root : std::vector<SceneObject*>(rootViews))
        root->PropagateActive(true, toEnable, toDisable);
    RunActivation(toEnable, toDisable);
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(objectName));
    SceneObject& reference = *object;
    Attach(std::move(object), parent);
    return reference;
}

// Takes ownership and places the object under parent, or among the roots when parent is null. A
// child takes its activity from the parent and a root from isStarted, so attaching to a scene that
// is not started runs no hooks.
void Scene::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent)
{
    SceneObject& reference = *object;
    reference.isAttached = true;
    if (parent) {
        parent->AdoptChild(std::move(object), parent->children.size());
    } else {
        object->parent = nullptr;
        roots.push_back(std::move(object));
        RebuildRootViews();
    }
    MarkHierarchyChanged();
    const bool parentActive = parent ? parent->IsActiveInHierarchy() : isStarted;
    std::vector<Component*> toEnable;
    std::vector<Component*> toDisable;
    reference.PropagateActive(parentActive, toEnable, toDisable);
    RunActivation(toEnable, toDisable);
}

// Hands ownership of a root to the caller, who decides when it is freed. The object must be a root
// of this scene. The pointer is moved out before the erase, which would otherwise delete the
// object.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object)
{
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& owned) { return owned.get() == &object; });
    assert(it != roots.end());
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots.erase(it);
    RebuildRootViews();
    MarkHierarchyChanged();
    return released;
}

// rootViews mirrors roots in the same order, so each change of roots must be followed by this
// call.
void Scene::RebuildRootViews()
{
    rootViews.clear();
    rootViews.reserve(roots.size());
    for (const auto& root : roots)
        rootViews.push_back(root.get());
}

void Scene::RunActivation(std::vector<Component*>& toEnable, std::vector<Component*>& toDisable)
{
    // Hooks may activate, deactivate or destroy other objects; every Run* re-checks its own state.
    for (Component* component : toDisable)
        component->RunDisable();
    // Lower order runs first and ties keep their collected order: 0, -5, 0 becomes -5 followed by
    // the two zeros as they were.
    std::stable_sort(toEnable.begin(), toEnable.end(), [](const Component* a, const Component* b) {
        return a->executionOrder < b->executionOrder;
    });
    for (Component* component : toEnable)
        component->RunEnable();
}

// The flag keeps a component that is disabled and enabled again before its start from being queued
// twice.
void Scene::QueueStart(Component& component)
{
    if (component.isStartQueued)
        return;
    component.isStartQueued = true;
    startQueue.push_back(&component);
}

// Returns the first match in hierarchy order, or null. An inactive object hides its whole subtree.
// Children are pushed in reverse so the first is popped first: with roots A (children B, C) and D,
// the visit goes A, B, C, D.
SceneObject* Scene::FindObjectByName(std::string_view objectName) const
{
    // Depth-first over active objects.
    std::vector<SceneObject*> stack(rootViews.rbegin(), rootViews.rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->IsActiveInHierarchy())
            continue;
        if (object->GetName() == objectName)
            return object;
        const auto& children = object->GetChildren();
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

// Collects components whether live or not. The phases check isLive right before each hook, so
// switching a component on or off needs no new list.
void Scene::CollectLiveComponents(std::vector<Component*>& result) const
{
    std::vector<SceneObject*> stack(rootViews.rbegin(), rootViews.rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        for (const auto& component : object->GetComponents())
            result.push_back(component.get());
        const auto& children = object->GetChildren();
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

std::vector<Component*> Scene::CollectOrderedComponents() const
{
    std::vector<Component*> result;
    CollectLiveComponents(result);
    std::stable_sort(result.begin(), result.end(), [](const Component* a, const Component* b) {
        return a->executionOrder < b->executionOrder;
    });
    return result;
}

void Scene::RefreshFrameLists()
{
    if (!isUpdateListDirty || isWalkingFrameList)
        return;
    const std::vector<Component*> all = CollectOrderedComponents();
    updateList.clear();
    lateUpdateList.clear();
    for (Component* component : all) {
        if (component->hasUpdate)
            updateList.push_back(component);
        if (component->hasLateUpdate)
            lateUpdateList.push_back(component);
    }
    isUpdateListDirty = false;
}

namespace {

// Calls one hook of every started, live component of a list. The components lie wherever they were
// allocated; asking for the memory of one a few places ahead hides most of the wait for it when the
// scene is far larger than the caches.
template <class Call>
void WalkFrameList(const std::vector<Component*>& list, Call call)
{
    constexpr size_t Ahead = 24;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            const char* ahead = reinterpret_cast<const char*>(list[i + Ahead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        call(list[i]);
    }
}

} // namespace

void Scene::RunStartPhase()
{
    if (startQueue.empty())
        return;
    // Components queued while this phase runs start in the next frame.
    std::vector<Component*> starting;
    starting.swap(startQueue);
    std::stable_sort(starting.begin(), starting.end(), [](const Component* a, const Component* b) {
        return a->executionOrder < b->executionOrder;
    });
    // RunStart skips a component that was disabled while queued; enabling it again queues it anew.
    for (Component* component : starting)
        component->RunStart();
}

void Scene::RunUpdatePhase()
{
    RefreshFrameLists();
    isWalkingFrameList = true;
    WalkFrameList(updateList, [](Component* component) {
        if (component->isLive && component->isStarted)
            component->OnUpdate();
    });
    isWalkingFrameList = false;
}

void Scene::RunLateUpdatePhase()
{
    RefreshFrameLists();
    isWalkingFrameList = true;
    WalkFrameList(lateUpdateList, [](Component* component) {
        if (component->isLive && component->isStarted)
            component->OnLateUpdate();
    });
    isWalkingFrameList = false;
}

void Scene::RunAppPause(bool isPaused)
{
    for (Component* component : CollectOrderedComponents())
        if (component->isLive)
            component->OnAppPause(isPaused);
}

void Scene::RunAppQuit()
{
    for (Component* component : CollectOrderedComponents())
        if (component->isLive)
            component->OnAppQuit();
}

void Scene::Destroy(SceneObject& object)
{
    if (object.isDestroyRequested)
        return;
    object.isDestroyRequested = true;
    // Queues the id rather than a pointer, since the object may be freed with an ancestor before
    // its entry is reached.
    destroyQueue.push_back({ object.GetId(), true });
}

void Scene::Destroy(Component& component)
{
    if (component.isDestroyRequested)
        return;
    component.isDestroyRequested = true;
    destroyQueue.push_back({ component.GetId(), false });
}

void Scene::RunDestroyPhase()
{
    // Hooks run here may destroy more; keep going until the queue is empty.
    while (!destroyQueue.empty()) {
        std::vector<PendingDestroy> pending;
        // Swapping lets hooks add to destroyQueue while pending is walked; what they add is
        // handled in the next round, still in this phase.
        pending.swap(destroyQueue);
        for (const PendingDestroy& entry : pending) {
            Object* target = ObjectTable::Find(entry.id);
            if (!target)
                continue; // already gone with an ancestor
            if (entry.isObject) {
                FinishDestroy(*static_cast<SceneObject*>(target));
            } else {
                auto* component = static_cast<Component*>(target);
                SceneObject& owner = component->GetSceneObject();
                // Hooks run while the component is still owned by its object; the start queue
                // drops its pointer before the erase below frees it.
                component->RunDestroy();
                ForgetComponent(*component);
                auto& owned = owner.components;
                std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
                MarkHierarchyChanged();
            }
        }
    }
}

void Scene::FinishDestroy(SceneObject& object)
{
    // Every component of the subtree sees OnDisable, then OnDestroy, parents first; the memory is
    // freed only after all hooks ran, so hooks may still look at their neighbours.
    std::vector<SceneObject*> subtree{ &object };
    for (size_t i = 0; i < subtree.size(); ++i)
        for (SceneObject* child : subtree[i]->GetChildren())
            subtree.push_back(child);
    for (SceneObject* node : subtree)
        for (const auto& component : node->components)
            component->RunDisable();
    for (SceneObject* node : subtree) {
        node->isActiveInHierarchy = false;
        node->isDestroyRequested = true;
        for (const auto& component : node->components) {
            component->RunDestroy();
            ForgetComponent(*component);
        }
    }
    for (SceneObject* node : subtree)
        node->ReleaseId();

    std::unique_ptr<SceneObject> owned;
    if (object.parent)
        owned = object.parent->ReleaseChild(object);
    else if (object.isAttached && !isTearingDown)
        owned = ReleaseRoot(object); // a tear-down frees all roots at once at its end
    MarkHierarchyChanged();
    // owned goes out of scope here and frees the subtree.
}

void Scene::ForgetComponent(Component& component)
{
    // The update list is rebuilt before its next use (the hierarchy changed), so only the start
    // queue needs the pointer removed now.
    std::erase(startQueue, &component);
}

void Scene::DestroyAll()
{
    for (SceneObject* root : std::vector<SceneObject*>(rootViews))
        Destroy(*root);
    // Taking the roots out one by one would cost the square of their number.
    isTearingDown = true;
    RunDestroyPhase();
    isTearingDown = false;
    std::erase_if(roots, [](const auto& root) { return root->isDestroyRequested; });
    RebuildRootViews();
    MarkHierarchyChanged();
    routines.clear();
    routineIdsByOwner.clear();
    polledRoutines.clear();
    wakeQueue.clear();
}

// Section: routines

namespace {

// The heap keeps the earliest wake time on top; equal times wake in start order.
bool WakesLater(const auto& a, const auto& b)
{
    if (a.time != b.time)
        return a.time > b.time;
    return a.id > b.id;
}

} // namespace

RoutineHandle Scene::AddRoutine(Component& owner, Routine routine)
{
    const uint64_t id = nextRoutineId++;
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{ id, &owner, std::move(routine) });
    ScheduleRoutine(*entry);
    routines.emplace(id, std::move(entry));
    routineIdsByOwner[&owner].push_back(id);
    return { id };
}

void Scene::ScheduleRoutine(const RoutineEntry& entry)
{
    const Routine::Wake wake = entry.routine.GetWake();
    if (wake.kind == Routine::WaitKind::Seconds) {
        wakeQueue.push_back({ wake.time, wake.frame, entry.id });
        std::push_heap(wakeQueue.begin(), wakeQueue.end(), WakesLater<TimedWake, TimedWake>);
    } else {
        polledRoutines.push_back(entry.id);
    }
}

void Scene::ForgetRoutine(uint64_t id)
{
    const auto found = routines.find(id);
    if (found == routines.end())
        return;
    if (const auto owned = routineIdsByOwner.find(found->second->owner); owned != routineIdsByOwner.end()) {
        std::erase(owned->second, id);
        if (owned->second.empty())
            routineIdsByOwner.erase(owned);
    }
    routines.erase(found);
}

void Scene::StopRoutine(uint64_t id)
{
    const auto found = routines.find(id);
    if (found == routines.end())
        return;
    RoutineEntry& entry = *found->second;
    entry.isStopped = true;
    // A routine cannot destroy its own frame while it runs; that one is freed after it suspends.
    if (&entry != runningRoutine)
        ForgetRoutine(id);
}

void Scene::StopRoutinesOf(const Component& owner)
{
    const auto owned = routineIdsByOwner.find(&owner);
    if (owned == routineIdsByOwner.end())
        return;
    const std::vector<uint64_t> ids = owned->second;
    for (uint64_t id : ids)
        StopRoutine(id);
}

void Scene::RunRoutinePhase()
{
    if (routines.empty())
        return;
    const int64_t frame = Time::FrameCount();
    const double now = Time::GameTime();

    // Due this frame: every polled routine and the queue's front up to now. Routines started or
    // re-filed while this phase runs are not resumed before the next frame.
    std::vector<uint64_t>& due = dueScratch;
    due.clear();
    due.swap(polledRoutines);
    std::vector<TimedWake> tooEarly; // due by time but filed in this very frame (a wait of 0 s)
    while (!wakeQueue.empty() && wakeQueue.front().time <= now + Routine::TimeTolerance) {
        std::pop_heap(wakeQueue.begin(), wakeQueue.end(), WakesLater<TimedWake, TimedWake>);
        const TimedWake wake = wakeQueue.back();
        wakeQueue.pop_back();
        if (wake.frame > frame)
            tooEarly.push_back(wake);
        else
            due.push_back(wake.id);
    }
    for (const TimedWake& wake : tooEarly) {
        wakeQueue.push_back(wake);
        std::push_heap(wakeQueue.begin(), wakeQueue.end(), WakesLater<TimedWake, TimedWake>);
    }
    // Routines resume in the order they were started, whatever they waited for.
    std::sort(due.begin(), due.end());

    for (uint64_t id : due) {
        const auto found = routines.find(id);
        if (found == routines.end())
            continue; // stopped or finished since it was filed
        RoutineEntry& entry = *found->second;
        if (entry.isStopped)
            continue;
        runningRoutine = &entry;
        try {
            entry.routine.Step(frame, now);
        } catch (const std::exception& error) {
            Log::Error(std::string("Routine failed: ") + error.what());
        }
        runningRoutine = nullptr;
        if (entry.isStopped || entry.routine.IsDone())
            ForgetRoutine(id);
        else
            ScheduleRoutine(entry);
    }
    // Keep the poll list in start order for the next frame.
    std::sort(polledRoutines.begin(), polledRoutines.end());
}

std::optional<double> Scene::GetNextWakeTime() const
{
    if (!startQueue.empty() || !polledRoutines.empty() || !destroyQueue.empty())
        return Time::GameTime();
    if (!wakeQueue.empty())
        return wakeQueue.front().time;
    return std::nullopt;
}

size_t Scene::GetRunningRoutineCount() const
{
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(), [](const auto& entry) {
        return !entry.second->isStopped && !entry.second->routine.IsDone();
    }));
}

} // namespace Engine
