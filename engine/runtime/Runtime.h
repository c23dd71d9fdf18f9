#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/events/ListenerList.h"
#include "engine/events/Subscription.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ContentLibrary;
class Scene;
class SceneLoadOperation;

// The frame phases, in the order one frame runs them.
enum class FramePhase {
    Input,      // platform events into Input
    Start,      // OnStart of components that have not started
    Update,     // OnUpdate
    Routines,   // routines resume
    Tweens,     // tweens advance
    LateUpdate, // OnLateUpdate
    Destroy,    // deferred destruction
    Render,     // drawing
};

struct RuntimeOptions {
    // A virtual clock advances by exactly one frame time per frame: tests and headless runs repeat.
    bool useVirtualClock = true;
    double frameTime = 1.0 / 60.0; // the fixed frame time; 0 = measured (real clock only)
    // Testers' keyboard shortcuts (--dev): off for players, so a stray key never changes a save.
    bool areDeveloperKeysEnabled = false;
    // Testers' start mode (--start-mode): the id of the game mode to start in instead of the authored
    // default; empty for the default. It belongs to this run only.
    std::string startModeId;
};

// Owns the scenes and runs the frame loop. One runtime exists at a time; it installs the frame time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* FindCurrent();

    // An empty scene, started at once, added to the running scenes.
    Scene& CreateScene(std::string name);
    // A scene that is built but not started: a loader fills it over several frames, then calls
    // ActivateScene.
    Scene& CreatePendingScene(std::string name);
    // Starts a pending scene; with replaceOthers, every other scene is torn down at the end of the
    // frame (a single-scene switch, as when the loading scene hands over to the game).
    void ActivateScene(Scene& scene, bool replaceOthers);
    // Loads content/scenes/NAME.scene.json into a new started scene. Throws LoadError.
    Scene& LoadScene(ContentLibrary& library, const std::string& name);
    // Loads content/scenes/NAME.scene.json in the background: one step at the end of every frame,
    // a few roots per step, then waiting at 0.9 until the caller allows activation. The runtime
    // keeps the operation until it is done; errors of the file throw LoadError from StepFrame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(ContentLibrary& library, const std::string& name,
                                                       bool replaceOthers = true, size_t rootsPerStep = 1);
    const std::vector<std::unique_ptr<Scene>>& GetScenes() const { return scenes; }
    Scene* FindScene(const std::string& name) const;

    // Modules hook into a phase (the renderer into Render, the window's event pump into Input, ...)
    // for as long as they hold the returned subscription.
    [[nodiscard]] Subscription AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    // A handler of a module installed for the runtime's whole life (the input, the tween engine):
    // the runtime holds its subscription.
    void InstallPhaseHandler(FramePhase phase, std::function<void()> handler);

    void StepFrame();
    void StepFrames(int count);
    // Steps frames until the game time has advanced by at least the given seconds.
    void StepSeconds(double seconds);

    void SetAppPaused(bool isPaused);
    bool IsAppPaused() const { return isAppPaused; }
    // Tells every component that the app quits and asks the loop to stop.
    void Quit();
    bool IsQuitRequested() const { return isQuitRequested; }
    // Stops a run that cannot do what it was asked (a start mode the game does not have): the app
    // quits and reports the message as its error. The first message is kept.
    void Fail(std::string message);
    const std::optional<std::string>& FindFailure() const { return failure; }

    double GetFrameTime() const { return options.frameTime; }
    // Game seconds until something is due by itself (a routine waking, a component starting, a scene
    // loading); 0 when something is due now, infinity when nothing is until an event arrives. A
    // window at rest sleeps this long (or until an event).
    double GetSecondsUntilNextWake() const;
    bool AreDeveloperKeysEnabled() const { return options.areDeveloperKeysEnabled; }
    void SetDeveloperKeysEnabled(bool isEnabled) { options.areDeveloperKeysEnabled = isEnabled; }
    const std::string& GetStartModeId() const { return options.startModeId; }

private:
    void RunPhase(FramePhase phase);

    RuntimeOptions options;
    std::unique_ptr<Clock> clock;
    FrameTime frame;
    double lastClockSeconds = 0.0;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Scene*> scenesToUnload;
    std::vector<std::shared_ptr<SceneLoadOperation>> loadOperations;
    std::array<ListenerList<>, static_cast<size_t>(FramePhase::Render) + 1> phaseHandlers;
    std::vector<Subscription> installedHandlers;
    bool isAppPaused = false;
    bool isQuitRequested = false;
    bool hasQuit = false;
    std::optional<std::string> failure;
};

} // namespace Engine
