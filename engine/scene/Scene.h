#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class InstantiateContext;
class Prefab;
struct PrefabComponent;
struct PrefabObject;

// A tree of scene objects and the per-frame driving of their components. A scene is built first and
// started afterwards: until Start, nothing is active in the hierarchy and no hook runs, which lets a
// loader build a large scene over several frames and switch it on at once.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name; }
    bool IsStarted() const { return isStarted; }
    // Activates the scene: every active object's components are created and enabled, in execution
    // order and then hierarchy order.
    void Start();

    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // Builds live objects from a template; references inside the template point at the new objects.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    // Builds every root of a scene file. In a started scene the roots come alive together once all
    // have joined, in execution order and then hierarchy order, as Start brings a loaded scene alive.
    void InstantiateRoots(const Prefab& prefab);

    // Deferred to the end of the frame: then OnDisable, OnDestroy, and every Ref reads null.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Tears the scene down at once (scene unload, shutdown). Not for use from inside a hook.
    void DestroyAll();

    const std::vector<SceneObject*>& GetRoots() const { return rootViews; }

    // Lookups over active objects, in hierarchy order.
    template <class T>
    T* FindFirst() const
    {
        for (SceneObject* root : rootViews)
            if (T* found = root->FindComponentInChildren<T>())
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> result;
        for (SceneObject* root : rootViews)
            root->CollectComponents(result, false);
        return result;
    }
    SceneObject* FindObjectByName(std::string_view objectName) const;

    // Frame phases, called by the frame loop in this order.
    void RunStartPhase();
    void RunUpdatePhase();
    void RunRoutinePhase();
    void RunLateUpdatePhase();
    void RunDestroyPhase();
    void RunAppPause(bool isPaused);
    void RunAppQuit();

    size_t GetRunningRoutineCount() const;
    // The earliest game time at which something of this scene is due by itself: a routine's wake-up,
    // or now when a component waits to start or a routine is polled every frame. None when nothing
    // is due until something happens.
    std::optional<double> GetNextWakeTime() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneBuilder; // builds a scene file's roots a few per frame (engine/runtime)

    struct RoutineEntry {
        uint64_t id;
        Component* owner;
        Routine routine;
        bool isStopped = false;
    };
    // A routine waiting for a game time, filed in the wake queue under that time.
    struct TimedWake {
        double time;
        int64_t frame;
        uint64_t id;
    };

    void MarkHierarchyChanged() { isUpdateListDirty = true; }
    void RunActivation(std::vector<Component*>& toEnable, std::vector<Component*>& toDisable);
    void QueueStart(Component& component);
    // Brings the frame walks' lists up to date with the hierarchy (not while one is being walked).
    void RefreshFrameLists();
    // Every component of the tree, in execution order and then hierarchy order.
    std::vector<Component*> CollectOrderedComponents() const;
    void CollectLiveComponents(std::vector<Component*>& result) const;
    // Puts a built or moved object into the tree and brings its components' state in line.
    void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    void RebuildRootViews();
    void FinishDestroy(SceneObject& object);
    using PendingFields = std::vector<std::pair<Component*, const PrefabComponent*>>;
    std::unique_ptr<SceneObject> BuildObject(const PrefabObject& description, InstantiateContext& context,
                                             PendingFields& pending);
    std::unique_ptr<SceneObject> BuildPrefab(const Prefab& prefab);
    void ForgetComponent(Component& component);

    RoutineHandle AddRoutine(Component& owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(const Component& owner);
    // Files a suspended routine by what it waits for: a time goes into the wake queue, everything
    // else (the next frame, a condition) is looked at every frame.
    void ScheduleRoutine(const RoutineEntry& entry);
    // Frees a finished or stopped routine that is not running.
    void ForgetRoutine(uint64_t id);

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<SceneObject*> rootViews;
    bool isStarted = false;
    bool isTearingDown = false; // DestroyAll is running: destroyed roots stay listed until its end

    // The components whose type has OnUpdate (OnLateUpdate), in execution order and then hierarchy
    // order; live or not, checked at call time. Components are freed only in the destroy phase, so
    // the pointers stay valid for a whole walk, and a walk goes by index over the list itself: a
    // hierarchy change during it marks the lists for the next phase instead of rebuilding them.
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    bool isUpdateListDirty = true;
    bool isWalkingFrameList = false;
    std::vector<Component*> startQueue;
    struct PendingDestroy {
        ObjectId id;
        bool isObject;
    };
    std::vector<PendingDestroy> destroyQueue;

    // Routines by id; boxed, so an entry stays put while it runs and others come and go. A frame
    // touches only the routines that are due: those polled every frame (next frame, conditions) and
    // the front of the wake queue. Queue and poll list name routines by id; an id whose routine is
    // gone is skipped when it comes up.
    std::unordered_map<uint64_t, std::unique_ptr<RoutineEntry>> routines;
    std::unordered_map<const Component*, std::vector<uint64_t>> routineIdsByOwner;
    std::vector<uint64_t> polledRoutines;
    std::vector<TimedWake> wakeQueue; // a min-heap on time
    std::vector<uint64_t> dueScratch;
    uint64_t nextRoutineId = 1;
    const RoutineEntry* runningRoutine = nullptr;

    // For SceneObject::IsOfType: whether a component of the first type is one of the second, by the
    // addresses of their type_info (a type with two such objects just has two entries).
    struct TypePair {
        const std::type_info* component;
        const std::type_info* wanted;
        bool operator==(const TypePair&) const = default;
    };
    struct TypePairHash {
        size_t operator()(const TypePair& pair) const
        {
            return std::hash<const void*>()(pair.component) * 31u + std::hash<const void*>()(pair.wanted);
        }
    };
    mutable std::unordered_map<TypePair, bool, TypePairHash> isOfType;
};

} // namespace Engine
