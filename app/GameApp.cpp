#include "app/GameApp.h"

#include "app/AutoPlayer.h"
#include "app/GameScriptHost.h"
#include "app/RegisterTypes.h"
#include "app/WebTestHooks.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "engine/core/Abbreviate.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/InputBridge.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SaveStorage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreJson.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace Lanternbrook {
namespace {

// The first source that applies wins: the option, the environment variable, a content folder in
// the working directory, then the source tree. The first two are taken as given, so a wrong path
// shows up only when the content is loaded.
std::filesystem::path FindContentFolder(const CommandLine& commandLine)
{
    if (!commandLine.contentFolder.empty())
        return commandLine.contentFolder;
    if (const char* fromEnvironment = std::getenv("LANTERNBROOK_CONTENT"))
        return fromEnvironment;
    // The overload with an error code doesn't throw; a lookup that fails simply counts as "not
    // there".
    std::error_code error;
    if (std::filesystem::is_directory("content/scenes", error))
        return "content";
    return std::filesystem::path(LB_SOURCE_DIR) / "content";
}

std::string FirstScene(const CommandLine& commandLine, const Engine::ContentLibrary& content)
{
    // A scene named on the command line is not checked here; a LoadError from loading it is
    // handled in RunGame.
    if (!commandLine.scene.empty())
        return commandLine.scene;
    return content.Exists("scenes/loading.scene.json") ? "loading" : "game";
}

// Keeps the installed engine services pointing at live objects for exactly the run's lifetime.
struct ServiceScope {
    // Declared after the store and the content library in RunGame, so its destructor clears both
    // pointers before either object goes away. Copying is deleted because a second copy would
    // clear them too early.
    ServiceScope(Engine::PreferenceStore& store, Engine::ContentLibrary& content)
    {
        Engine::PreferenceStore::SetCurrent(&store);
        Engine::ContentLibrary::SetCurrent(&content);
    }
    ~ServiceScope()
    {
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::PreferenceStore::SetCurrent(nullptr);
    }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
};

// The longest a window at rest sleeps without an event: the real clock's frame step is capped at
// this too, so game time loses nothing to the sleep.
constexpr double RestTickSeconds = 0.1;

// One run of the game, from the opened save to the exit code. It lives on the heap and is driven by
// Engine::FrameLoop: in the browser the frames go on after the call that started them has returned.
class GameRun {
public:
    explicit GameRun(const CommandLine& commandLine) : commandLine(commandLine) {}
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Opens the save and the content and makes everything up to the first scene: 0, or the exit
    // code when the run cannot start (the cause is written to stderr).
    int Start(const std::string& storePath);
    // Runs the script or the autoplayer to its end and returns true; false for an interactive run,
    // whose frames then go through StepFrame.
    bool RunToEnd();
    // One interactive frame; false when the run is over.
    bool StepFrame();
    // Ends the run: the last checks, the store dump and the exit code.
    int Finish();

private:
    const CommandLine commandLine;
    std::string storePath;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::ContentLibrary> content;
    std::optional<ServiceScope> services;
    std::unique_ptr<Engine::Display> display;
    Engine::DisplayOptions displayOptions;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PlatformServices> platformServices;
    Engine::PlatformEvents events;
    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<GameScriptHost> host;
    std::unique_ptr<WebTestHooks> testHooks; // the browser smoke test's questions go to the host
    std::unique_ptr<Engine::FramePacer> pacer;
    int frame = 0;
    int frames = -1;
    int exitCode = 0;
};

int GameRun::Start(const std::string& path)
{
    storePath = path;
    Engine::StoreOpenResult opened = Engine::OpenPreferenceStore(storePath);
    if (!opened.store) {
        std::fprintf(stderr, "error: %s\n", opened.error.c_str());
        return 2;
    }
    store = std::move(opened.store);
    // In the browser every commit is written back to the browser's storage before the game goes on.
    store->SetCommitListener(Engine::SaveStorage::Flush);

    const std::filesystem::path contentFolder = FindContentFolder(commandLine);
    std::error_code folderError;
    if (!std::filesystem::is_directory(contentFolder, folderError)) {
        std::fprintf(stderr, "error: the content folder '%s' does not exist or is not a folder\n",
                     Engine::Abbreviate(contentFolder.string(), 240).c_str());
        return 2;
    }
    content = std::make_unique<Engine::ContentLibrary>(contentFolder);
    services.emplace(*store, *content);
    try {
        // Everything is read and checked before the first frame: broken content never half-runs.
        content->LoadEverything();
    } catch (const Engine::LoadError& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }

    if (commandLine.seed)
        Engine::Random::Default().Seed(*commandLine.seed);

    Engine::RuntimeOptions options;
    options.useVirtualClock = commandLine.isHeadless;
    options.areDeveloperKeysEnabled = commandLine.isDeveloper;
    options.startModeId = commandLine.startMode;
    options.frameTime = commandLine.fps ? 1.0 / *commandLine.fps : (commandLine.isHeadless ? 1.0 / 60.0 : 0.0);

    // Headless runs draw offscreen (for screenshots) only when asked to; a window draws every frame.
    const bool needsPictures = !commandLine.isHeadless || !commandLine.screenshotPath.empty() || !commandLine.scriptPath.empty();
    displayOptions.mode = !commandLine.isHeadless ? Engine::DisplayMode::Window
                          : needsPictures         ? Engine::DisplayMode::Headless
                                                  : Engine::DisplayMode::Null;
    displayOptions.width = commandLine.windowWidth;
    displayOptions.height = commandLine.windowHeight;
    std::string displayError;
    display = Engine::Display::Create(displayOptions, displayError);
    if (!display) {
        std::fprintf(stderr, "error: %s\n", displayError.c_str());
        return 2;
    }
    Engine::SpriteFactory::Current().SetContentRoot(content->GetRoot());

    runtime = std::make_unique<Engine::Runtime>(options);
    if (!commandLine.now.empty())
        Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse(commandLine.now));
    platformServices = std::make_unique<Engine::PlatformServices>(storePath);
    // The synthesised sounds are kept beside the save, so a later start does not make them again.
    std::filesystem::path soundCachePath;
    if (storePath != ":memory:")
        soundCachePath = std::filesystem::path(storePath).parent_path() / "sounds.cache";
    Engine::Audio::Initialize({ .useDevice = !commandLine.isHeadless, .soundCachePath = soundCachePath });

    events = Engine::MakeInputEvents(runtime.get());
    if (!commandLine.isHeadless) {
        // The pump polls in the Input phase ahead of the input's own frame start.
        runtime->InstallPhaseHandler(Engine::FramePhase::Input, [this] {
            if (!display->PumpEvents(events))
                runtime->Quit();
        });
    }
    Engine::Input::Install(*runtime);
    Engine::TweenManager::Install(*runtime);
    renderer = std::make_unique<Engine::Renderer>(display->GetDevice());
    events.onExposed = [this] { renderer->Invalidate(); };
    events.onLayersLost = [this] { renderer->ForgetBackdrops(); };
    if (!commandLine.isHeadless)
        renderer->Attach(*runtime);

    try {
        runtime->LoadScene(*content, FirstScene(commandLine, *content));
    } catch (const Engine::LoadError& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        exitCode = 2;
        return 0; // Finish reports it, after the same shutdown as every run
    }
    host = std::make_unique<GameScriptHost>(*runtime, *store,
                                            displayOptions.mode == Engine::DisplayMode::Null ? nullptr : renderer.get());
    testHooks = std::make_unique<WebTestHooks>(*host);
    pacer = std::make_unique<Engine::FramePacer>(commandLine.fps ? *commandLine.fps : 60.0);
    frames = commandLine.frames.value_or(commandLine.isHeadless ? 1 : -1);
    return 0;
}

bool GameRun::RunToEnd()
{
    if (!host)
        return true;
    if (commandLine.isAutoplay) {
        AutoPlayer player(*runtime, *host, commandLine.seed.value_or(1), commandLine.isVerbose);
        exitCode = player.Run();
        return true;
    }
    if (!commandLine.scriptPath.empty()) {
        const ScriptResult result = ScriptRunner::RunFile(commandLine.scriptPath, *host);
        if (!result.isOk && !runtime->FindFailure()) {
            std::fprintf(stderr, "error: script %s: %s\n", commandLine.scriptPath.c_str(), result.message.c_str());
            exitCode = 2;
        }
        return true;
    }
    return false;
}

bool GameRun::StepFrame()
{
    if ((frames >= 0 && frame >= frames) || runtime->IsQuitRequested())
        return false;
    ++frame;
    runtime->StepFrame();
    if (commandLine.isHeadless)
        return true;
    if (renderer->WasLastFrameDrawn()) {
        if (!display->IsVsynced())
            pacer->WaitForNextFrame();
        return true;
    }
    // At rest nothing on the screen changed: sleep until the player does something or something is
    // due, at least a frame and at most the longest frame step, so that game time keeps pace with the
    // clock and per-frame logic still ticks. (In the browser the browser paces: nothing sleeps.)
    display->WaitForEvents(std::min(std::max(runtime->GetSecondsUntilNextWake(), pacer->GetFrameSeconds()), RestTickSeconds));
    pacer->Restart();
    return true;
}

int GameRun::Finish()
{
    if (runtime) {
        // The run stopped because it could not do what it was asked (an unknown start mode).
        if (host) {
            if (const std::optional<std::string>& failure = runtime->FindFailure()) {
                std::fprintf(stderr, "error: %s\n", failure->c_str());
                exitCode = 2;
            }
            if (exitCode == 0 && !commandLine.screenshotPath.empty() && !host->SaveScreenshot(commandLine.screenshotPath)) {
                std::fprintf(stderr, "error: could not write the screenshot %s\n", commandLine.screenshotPath.c_str());
                exitCode = 2;
            }
        }
        runtime->Quit();
        renderer->Detach();
        Engine::Input::Reset();
        // The scenes go before the sound service: their music sources stop on the way out.
        for (const auto& scene : runtime->GetScenes())
            scene->DestroyAll();
        Engine::Audio::Shutdown();
        pacer.reset();
        testHooks.reset();
        host.reset();
        renderer.reset();
        events = {};
        platformServices.reset();
        runtime.reset();
    }
    Engine::Calendar::UseSystemClock();

    // A save that failed last is never reported as success: the player's latest progress is not
    // on disk, and the cause is named ("disk full").
    if (const std::optional<std::string> failure = store->FindSaveFailure()) {
        std::fprintf(stderr, "error: progress could not be saved: %s\n", failure->c_str());
        if (exitCode == 0)
            exitCode = 2;
    }

    if (commandLine.dumpStore) {
        const Engine::StoreExportResult dump = Engine::ExportStoreJson(*store);
        if (!dump.error.empty()) {
            std::fprintf(stderr, "error: %s\n", dump.error.c_str());
            return 2;
        }
        std::fwrite(dump.text.data(), 1, dump.text.size(), stdout);
    }
    return exitCode;
}

int Play(const CommandLine& commandLine, const std::string& storePath)
{
    auto run = std::make_unique<GameRun>(commandLine);
    if (const int failed = run->Start(storePath); failed != 0)
        return failed;
    if (run->RunToEnd())
        return run->Finish();
    // The frame loop owns the run from here; Finish ends it.
    GameRun* running = run.release();
    return Engine::FrameLoop::Run([running] { return running->StepFrame(); },
                                  [running] {
                                      const int code = running->Finish();
                                      delete running;
                                      return code;
                                  });
}

} // namespace

int RunGame(const CommandLine& commandLine)
{
    Engine::Log::SetVerbose(commandLine.isVerbose);
    RegisterAllTypes();

    const std::string storePath = commandLine.storePath.empty() ? Engine::DefaultStorePath() : commandLine.storePath;
    // In the browser the save's folder first loads from the browser's storage, and the game starts
    // when it has (this call then returns at once); on the desktop the game runs here.
    return Engine::SaveStorage::Prepare(storePath, [commandLine](const Engine::SaveStorage::Prepared& prepared) {
        return Play(commandLine, prepared.storePath);
    });
}

} // namespace Lanternbrook
