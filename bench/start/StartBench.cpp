// The road from process start to the title screen, headless: reading and checking all content, the
// loading scene, the game scene built over several frames, and the consent gate passing straight on
// to the title (a returning player). Budget for the whole road: 600 ms.

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneLoadOperation.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::filesystem::path ContentRoot() { return std::filesystem::path(LB_SOURCE_DIR) / "content"; }

void RegisterOnce()
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
}

// What the game does before its first frame: load and check every content file.
void BM_LoadAllContent(benchmark::State& state)
{
    RegisterOnce();
    for (auto _ : state) {
        Engine::ContentLibrary content(ContentRoot());
        content.LoadEverything();
        benchmark::DoNotOptimize(content.GetCachedCount());
    }
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

// Building the game scene root by root into a scene that is not started, then starting it.
void BM_BuildGameSceneInSteps(benchmark::State& state)
{
    RegisterOnce();
    auto opened = Engine::OpenPreferenceStore(":memory:");
    Engine::PreferenceStore::SetCurrent(opened.store.get());
    Engine::ContentLibrary content(ContentRoot());
    content.LoadEverything();
    Engine::ContentLibrary::SetCurrent(&content);
    for (auto _ : state) {
        Engine::Runtime runtime;
        runtime.CreateScene("loading");
        auto operation = runtime.LoadSceneAsync(content, "game", true);
        operation->SetActivationAllowed(true);
        int frames = 0;
        while (!operation->IsDone()) {
            runtime.StepFrame();
            ++frames;
        }
        state.counters["frames"] = frames;
    }
    Engine::ContentLibrary::SetCurrent(nullptr);
    Engine::PreferenceStore::SetCurrent(nullptr);
}
BENCHMARK(BM_BuildGameSceneInSteps)->Unit(benchmark::kMillisecond);

// Content, loading scene and frames until the title mode is active, with consent already stored.
void BM_StartToTitleScreen(benchmark::State& state)
{
    RegisterOnce();
    for (auto _ : state) {
        auto opened = Engine::OpenPreferenceStore(":memory:");
        opened.store->SetInt("legal.tos", 1);
        opened.store->SetInt("legal.privacy", 1);
        Engine::PreferenceStore::SetCurrent(opened.store.get());
        Engine::ContentLibrary content(ContentRoot());
        content.LoadEverything();
        Engine::ContentLibrary::SetCurrent(&content);
        int frames = 0;
        {
            Engine::Runtime runtime;
            runtime.LoadScene(content, "loading");
            for (; frames < 600; ++frames) {
                runtime.StepFrame();
                Engine::Scene* game = runtime.FindScene("game");
                auto* modes = game ? game->FindFirst<Modules::Framework::GameModes::GameModeManager>() : nullptr;
                auto* active = modes ? modes->FindActiveGameMode() : nullptr;
                if (active && active->gameModeId == "login")
                    break;
            }
        }
        state.counters["frames"] = frames + 1;
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::PreferenceStore::SetCurrent(nullptr);
    }
}
BENCHMARK(BM_StartToTitleScreen)->Unit(benchmark::kMillisecond);

} // namespace
