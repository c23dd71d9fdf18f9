/*
 * Builds a prefab's roots into a scene that has not started, spread over several calls. Step keeps
 * the finished roots loose in its state, then fills in all fields and attaches the roots in one
 * last step. That order lets a field refer to a root that comes later in the file.
 */
#include "engine/runtime/SceneBuilder.h"

#include "engine/content/InstantiateContext.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"

#include <cassert>

namespace Engine {

struct SceneBuilder::State {
    Scene& scene;
    std::shared_ptr<const Prefab> prefab;
    InstantiateContext context;
    Scene::PendingFields pending;
    std::vector<std::unique_ptr<SceneObject>> built;
    size_t nextRoot = 0;
    bool isComplete = false;

    // Uses the member prefab because the parameter has been moved from; prefab must stay declared
    // before context.
    State(Scene& scene, std::shared_ptr<const Prefab> prefab)
        : scene(scene), prefab(std::move(prefab)), context(this->prefab->localIdCount)
    {
    }
};

SceneBuilder::SceneBuilder(Scene& scene, std::shared_ptr<const Prefab> prefab)
    : state(std::make_unique<State>(scene, std::move(prefab)))
{
    assert(!scene.IsStarted() && "a scene is built before it is started");
}

SceneBuilder::~SceneBuilder() = default;

// With 5 roots and rootCount 2, three calls build 2, 2 and 1 roots, and the fourth fills in,
// attaches and returns true.
bool SceneBuilder::Step(size_t rootCount)
{
    State& s = *state;
    if (s.isComplete)
        return true;
    const size_t total = s.prefab->roots.size();
    if (s.nextRoot < total) {
        for (size_t i = 0; i < rootCount && s.nextRoot < total; ++i, ++s.nextRoot)
            s.built.push_back(s.scene.BuildObject(s.prefab->roots[s.nextRoot], s.context, s.pending));
        return false;
    }
    for (const auto& [component, description] : s.pending)
        for (const FieldApply& apply : description->fields)
            apply(component, s.context);
    s.pending.clear();
    for (auto& root : s.built)
        s.scene.Attach(std::move(root), nullptr);
    s.built.clear();
    s.isComplete = true;
    return true;
}

bool SceneBuilder::IsComplete() const { return state->isComplete; }

float SceneBuilder::GetProgress() const
{
    const State& s = *state;
    if (s.isComplete)
        return 1.0f;
    // The extra unit is the final step: 4 built of 4 roots gives 0.8. It also avoids dividing by
    // zero for a prefab without roots.
    return static_cast<float>(s.nextRoot) / static_cast<float>(s.prefab->roots.size() + 1);
}

} // namespace Engine
