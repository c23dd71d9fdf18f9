#include "app/GameApp.h"

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreJson.h"
#include "framework/game_modes/GameModeManager.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace Lanternbrook {
namespace {

std::filesystem::path FindContentFolder(const CommandLine& commandLine)
{
    if (!commandLine.contentFolder.empty())
        return commandLine.contentFolder;
    if (const char* fromEnvironment = std::getenv("LANTERNBROOK_CONTENT"))
        return fromEnvironment;
    std::error_code error;
    if (std::filesystem::is_directory("content/scenes", error))
        return "content";
    return std::filesystem::path(LB_SOURCE_DIR) / "content";
}

std::string FirstScene(const CommandLine& commandLine, const Engine::ContentLibrary& content)
{
    if (!commandLine.scene.empty())
        return commandLine.scene;
    return content.Exists("scenes/loading.scene.json") ? "loading" : "game";
}

// Keeps the installed engine services pointing at live objects for exactly the run's lifetime.
struct ServiceScope {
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

} // namespace

int RunGame(const CommandLine& commandLine)
{
    Engine::Log::SetVerbose(commandLine.isVerbose);
    RegisterAllTypes();

    const std::string storePath = commandLine.storePath.empty() ? Engine::DefaultStorePath() : commandLine.storePath;
    Engine::StoreOpenResult opened = Engine::OpenPreferenceStore(storePath);
    if (!opened.store) {
        std::fprintf(stderr, "error: %s\n", opened.error.c_str());
        return 2;
    }
    Engine::PreferenceStore& store = *opened.store;

    Engine::ContentLibrary content(FindContentFolder(commandLine));
    ServiceScope services(store, content);
    try {
        // Everything is read and checked before the first frame: broken content never half-runs.
        content.LoadEverything();
    } catch (const Engine::LoadError& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }

    if (commandLine.seed)
        Engine::Random::Default().Seed(*commandLine.seed);
    Modules::Framework::GameModes::GameModeManager::SetDeveloperStartMode(commandLine.startMode);

    Engine::RuntimeOptions options;
    options.useVirtualClock = commandLine.isHeadless;
    options.frameTime = commandLine.fps ? 1.0 / *commandLine.fps : (commandLine.isHeadless ? 1.0 / 60.0 : 0.0);
    int exitCode = 0;
    {
        Engine::Runtime runtime(options);
        if (!commandLine.now.empty())
            Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse(commandLine.now));
        try {
            runtime.LoadScene(content, FirstScene(commandLine, content));
        } catch (const Engine::LoadError& error) {
            std::fprintf(stderr, "error: %s\n", error.what());
            return 2;
        }

        const int frames = commandLine.frames.value_or(commandLine.isHeadless ? 1 : -1);
        for (int frame = 0; (frames < 0 || frame < frames) && !runtime.IsQuitRequested(); ++frame)
            runtime.StepFrame();
        runtime.Quit();
    }
    Engine::Calendar::UseSystemClock();

    if (commandLine.dumpStore) {
        const Engine::StoreExportResult dump = Engine::ExportStoreJson(store);
        if (!dump.error.empty()) {
            std::fprintf(stderr, "error: %s\n", dump.error.c_str());
            return 2;
        }
        std::fwrite(dump.text.data(), 1, dump.text.size(), stdout);
    }
    return exitCode;
}

} // namespace Lanternbrook
