/*
 * Owns the scenes and drives them frame by frame. StepFrame works out the frame's time, takes the
 * scenes through the phases in a fixed order with the module handlers in between, then steps
 * background loads, unloads replaced scenes and renders last. LoadSceneAsync and ActivateScene
 * only queue their loading and unloading in loadOperations and scenesToUnload, which StepFrame
 * works through once the scenes' own phases are over.
 */
#include "engine/runtime/Runtime.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/runtime/SceneLoadOperation.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
Runtime* currentRuntime = nullptr;
}

// In the body, options means the parameter, already moved from. Its flag is still readable because
// moving a bool copies it; anything needing startModeId must read the member.
Runtime::Runtime(RuntimeOptions options) : options(std::move(options))
{
    assert(!currentRuntime && "only one runtime at a time");
    currentRuntime = this;
    if (options.useVirtualClock)
        clock = std::make_unique<VirtualClock>();
    else
        clock = std::make_unique<RealClock>();
    lastClockSeconds = clock->Seconds();
    Time::Set(frame);
}

Runtime::~Runtime()
{
    // Half-built scenes go first: their loose objects still belong to a scene below.
    loadOperations.clear();
    // Scenes are torn down while the frame time is still installed; hooks may read it.
    for (auto& scene : scenes)
        scene->DestroyAll();
    // Freed only after all scenes have been torn down, so a hook in one scene can still reach
    // another.
    scenes.clear();
    Time::Set({});
    currentRuntime = nullptr;
}

Runtime* Runtime::FindCurrent() { return currentRuntime; }

Scene& Runtime::CreateScene(std::string name)
{
    Scene& scene = CreatePendingScene(std::move(name));
    scene.Start();
    return scene;
}

Scene& Runtime::CreatePendingScene(std::string name)
{
    // Scenes are held by pointer, so references to them stay valid when the vector grows.
    scenes.push_back(std::make_unique<Scene>(std::move(name)));
    return *scenes.back();
}

void Runtime::ActivateScene(Scene& scene, bool replaceOthers)
{
    // The others, pending scenes included, are only queued here and keep running until StepFrame
    // unloads them. The search keeps a scene from being queued twice when two activations fall in
    // one frame.
    if (replaceOthers)
        for (auto& other : scenes)
            if (other.get() != &scene && std::find(scenesToUnload.begin(), scenesToUnload.end(), other.get()) == scenesToUnload.end())
                scenesToUnload.push_back(other.get());
    scene.Start();
}

Scene& Runtime::LoadScene(ContentLibrary& library, const std::string& name)
{
    // Read before the scene is created, so a file that fails to load leaves no empty scene behind.
    auto prefab = library.Load<Prefab>("scenes/" + name + ".scene.json");
    Scene& scene = CreatePendingScene(name);
    scene.InstantiateRoots(*prefab);
    scene.Start();
    return scene;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(ContentLibrary& library, const std::string& name,
                                                            bool replaceOthers, size_t rootsPerStep)
{
    auto operation = std::make_shared<SceneLoadOperation>(library, name, replaceOthers, rootsPerStep);
    // No work is done yet; the first step comes at the end of a frame.
    loadOperations.push_back(operation);
    return operation;
}

Scene* Runtime::FindScene(const std::string& name) const
{
    // Pending scenes are found too, and among equal names the oldest wins.
    for (const auto& scene : scenes)
        if (scene->GetName() == name)
            return scene.get();
    return nullptr;
}

Subscription Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler)
{
    return phaseHandlers[static_cast<size_t>(phase)].Subscribe(std::move(handler));
}

void Runtime::InstallPhaseHandler(FramePhase phase, std::function<void()> handler)
{
    installedHandlers.push_back(AddPhaseHandler(phase, std::move(handler)));
}

void Runtime::RunPhase(FramePhase phase)
{
    // Handlers may add or remove handlers: one removed is not called afterwards.
    phaseHandlers[static_cast<size_t>(phase)].Invoke();
}

void Runtime::StepFrame()
{
    // Runs before the time moves on, so input handlers still see the previous frame's time.
    RunPhase(FramePhase::Input);

    double delta = options.frameTime;
    if (auto* virtualClock = dynamic_cast<VirtualClock*>(clock.get())) {
        if (frame.frameCount > 0)
            virtualClock->Advance(options.frameTime);
    } else if (options.frameTime <= 0.0) {
        const double now = clock->Seconds();
        // A long stall is cut to 0.1 s: after 2 s without a frame the game advances by 0.1 and the
        // rest is dropped, since lastClockSeconds still moves up to now.
        delta = frame.frameCount > 0 ? std::min(now - lastClockSeconds, 0.1) : 0.0;
        lastClockSeconds = now;
    }
    if (frame.frameCount == 0)
        delta = 0.0;
    frame.frameCount += 1;
    frame.deltaTime = delta;
    // At 1/60 s per frame, frame 1 has time 0 and frame 61 has time 1.
    if (options.useVirtualClock)
        frame.time = static_cast<double>(frame.frameCount - 1) * options.frameTime; // no drift from summing
    else
        frame.time += delta;
    // Rounds down to a whole number of fixed steps. The small addition keeps a quotient such as
    // 2.9999999999, meant to be 3, from dropping to 2.
    frame.fixedTime = std::floor(frame.time / Time::FixedStep + 1e-9) * Time::FixedStep;
    frame.unscaledTime = clock->Seconds();
    Time::Set(frame);

    // Scenes may be added during the frame (a loader creating the next scene); index, don't iterate.
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunStartPhase();
    // Each phase ends in all scenes before the next begins, and handlers of a phase run after the
    // scenes.
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunUpdatePhase();
    RunPhase(FramePhase::Update);
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunRoutinePhase();
    RunPhase(FramePhase::Tweens);
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunLateUpdatePhase();
    RunPhase(FramePhase::LateUpdate);
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunDestroyPhase();
    RunPhase(FramePhase::Destroy);

    // Background loads take their step once the frame's own work is done; an activation here makes
    // the other scenes unload just below, before anything is drawn.
    if (!loadOperations.empty()) {
        // Steps a copy, because hooks run by an activation may start another load and change
        // loadOperations. A load added that way gets its first step next frame.
        const std::vector<std::shared_ptr<SceneLoadOperation>> stepping = loadOperations;
        for (const auto& operation : stepping) {
            bool isFinished = false;
            try {
                isFinished = operation->Step(*this);
            } catch (...) {
                std::erase(loadOperations, operation); // a broken file fails once, not every frame
                // Leaves StepFrame at once, so the unloading and Render below are skipped; scenes
                // already queued stay in scenesToUnload for the next frame.
                throw;
            }
            if (isFinished)
                std::erase(loadOperations, operation);
        }
    }

    if (!scenesToUnload.empty()) {
        std::vector<Scene*> unloading;
        // Emptied before the hooks run, so a scene queued during DestroyAll goes into a fresh list
        // and is unloaded next frame.
        unloading.swap(scenesToUnload);
        for (Scene* scene : unloading)
            scene->DestroyAll();
        // Scenes are freed only after all of them have been torn down; from here on the pointers
        // in unloading are compared, never followed.
        std::erase_if(scenes, [&](const auto& scene) {
            return std::find(unloading.begin(), unloading.end(), scene.get()) != unloading.end();
        });
    }

    RunPhase(FramePhase::Render);
}

void Runtime::StepFrames(int count)
{
    // A quit request lets the current frame finish and stops before the next.
    for (int i = 0; i < count && !isQuitRequested; ++i)
        StepFrame();
}

void Runtime::StepSeconds(double seconds)
{
    const double until = frame.time + seconds;
    // The margin avoids an extra frame when rounding leaves the time a hair short. At 1/60 s per
    // frame, 0.5 s from time 1.0 takes 30 frames.
    while (frame.time + 1e-9 < until && !isQuitRequested)
        StepFrame();
}

double Runtime::GetSecondsUntilNextWake() const
{
    // A load waiting for activation counts as due too, because only a further frame can notice
    // that it was allowed.
    if (!loadOperations.empty() || !scenesToUnload.empty())
        return 0.0;
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& scene : scenes)
        if (const std::optional<double> wake = scene->GetNextWakeTime())
            earliest = std::min(earliest, *wake - frame.time);
    // A wake at 12.5 seen at time 12.0 gives 0.5; one already past gives 0. With no wake at all
    // the result stays infinite.
    return std::max(earliest, 0.0);
}

void Runtime::SetAppPaused(bool isPaused)
{
    if (isAppPaused == isPaused)
        return;
    isAppPaused = isPaused;
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunAppPause(isPaused);
}

void Runtime::Fail(std::string message)
{
    if (!failure)
        failure = std::move(message);
    // Leaves hasQuit unset, so a later Quit still runs the scenes' quit hooks.
    isQuitRequested = true;
}

void Runtime::Quit()
{
    if (hasQuit)
        return;
    // Set before the hooks, so a hook that calls Quit again returns at once.
    hasQuit = true;
    isQuitRequested = true;
    for (size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->RunAppQuit();
}

} // namespace Engine
