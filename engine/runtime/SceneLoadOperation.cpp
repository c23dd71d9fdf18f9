/*
 * Loads one scene as a small state machine that Runtime steps once per frame: read the prefab,
 * build through SceneBuilder, wait for permission, activate. Each stage returns before the next
 * begins, so a scene of 3 roots at one per step needs at least 6 steps.
 */
#include "engine/runtime/SceneLoadOperation.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneBuilder.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {
// Reading the file is the first tenth of the work, building the roots the rest up to 0.9.
constexpr float ReadShare = 0.1f;
constexpr float LoadedProgress = 0.9f;
} // namespace

SceneLoadOperation::SceneLoadOperation(ContentLibrary& library, std::string sceneName, bool replaceOthers,
                                       size_t rootsPerStep)
    : library(library), sceneName(std::move(sceneName)), replaceOthers(replaceOthers),
      rootsPerStep(std::max<size_t>(rootsPerStep, 1))
{
}

SceneLoadOperation::~SceneLoadOperation() = default;

bool SceneLoadOperation::Step(Runtime& runtime)
{
    if (isDone)
        return true;
    if (!prefab) {
        // If this throws, prefab stays null and no pending scene has been created.
        prefab = library.Load<Prefab>("scenes/" + sceneName + ".scene.json");
        scene = &runtime.CreatePendingScene(sceneName);
        builder = std::make_unique<SceneBuilder>(*scene, prefab);
        progress = ReadShare;
        return false;
    }
    if (!builder->IsComplete()) {
        builder->Step(rootsPerStep);
        // Maps the builder's 0..1 onto 0.1..0.9: half built gives 0.1 + 0.8 * 0.5 = 0.5.
        progress = ReadShare + (LoadedProgress - ReadShare) * builder->GetProgress();
        return false;
    }
    progress = LoadedProgress;
    if (!isActivationAllowed)
        return false;
    // Hooks of the new scene run inside this call and still see the operation as not done.
    runtime.ActivateScene(*scene, replaceOthers);
    builder.reset();
    progress = 1.0f;
    isDone = true;
    return true;
}

} // namespace Engine
