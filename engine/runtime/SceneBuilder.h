#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

class Prefab;
class Scene;

// Builds the roots of a scene file into a scene that is not started yet, a few roots per step, so a
// loader can spread a large scene over several frames. References between roots resolve as they do
// when the whole file is built at once: every field is filled in after the last root was built, and
// only then do the roots join the scene. Nothing runs a hook until the scene is started.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, std::shared_ptr<const Prefab> prefab);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Builds up to rootCount more roots; once all are built, the next step fills in the fields and
    // attaches the roots. Returns whether the build is complete.
    bool Step(size_t rootCount = 1);
    bool IsComplete() const;
    // The share of the work done, 0..1: each root is one unit, filling in and attaching one more.
    float GetProgress() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Engine
