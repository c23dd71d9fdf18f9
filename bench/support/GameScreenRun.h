#pragma once

#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Calendar.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"

#include <string>

namespace Bench {

// The game scene with the services the game installs around it, on the virtual clock, opened on
// one game mode as `--start-mode ID` does (empty: the mode the game itself starts in). Leaving it
// takes the services down again, so the next run starts as fresh.
class GameScreenRun {
public:
    GameScreenRun(Engine::ContentLibrary& content, const std::string& mode, Engine::PreferenceStore& store)
        : runtime(MakeOptions(mode))
    {
        Engine::ContentLibrary::SetCurrent(&content);
        Engine::PreferenceStore::SetCurrent(&store);
        Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
        Engine::Audio::Initialize({ .useDevice = false });
        Engine::Input::Install(runtime);
        Engine::TweenManager::Install(runtime);
        runtime.LoadScene(content, "game");
    }
    ~GameScreenRun()
    {
        runtime.Quit();
        Engine::Input::Reset();
        for (const auto& scene : runtime.GetScenes())
            scene->DestroyAll();
        Engine::Audio::Shutdown();
        Engine::Calendar::UseSystemClock();
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::ContentLibrary::SetCurrent(nullptr);
    }
    GameScreenRun(const GameScreenRun&) = delete;
    GameScreenRun& operator=(const GameScreenRun&) = delete;

    Engine::Runtime& GetRuntime() { return runtime; }

    bool IsShown(const std::string& objectName) const
    {
        for (const auto& scene : runtime.GetScenes())
            if (const Engine::SceneObject* object = scene->FindObjectByName(objectName))
                return object->IsActiveInHierarchy();
        return false;
    }

private:
    static Engine::RuntimeOptions MakeOptions(const std::string& mode)
    {
        Engine::RuntimeOptions options;
        options.useVirtualClock = true;
        options.frameTime = 1.0 / 60.0;
        options.startModeId = mode;
        return options;
    }

    Engine::Runtime runtime;
};

} // namespace Bench
