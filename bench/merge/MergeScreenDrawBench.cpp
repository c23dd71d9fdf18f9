// Drawing the dream board as the player sees it: the game scene opened straight on the merge mode,
// at 1280x720 through SDL's software renderer into an offscreen surface. The board, its HUD and the
// balance panels are built and settled first (the loading screen is over, the balances have counted
// up, every sprite and label texture exists), so each iteration measures one Renderer::RenderFrame()
// of an unchanging screen: collecting the draw items, sorting, batching and rasterising them.
// The game's own content folder is found above the benchmark program (or named by LB_CONTENT).

#include "app/RegisterTypes.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"

#include "bench/support/BenchContent.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {


// The game scene with the services the game installs around it, opened on the merge mode as
// `--start-mode merge` does, on the virtual clock.
class MergeScreenRun {
public:
    explicit MergeScreenRun(Engine::ContentLibrary& content) : runtime(MakeOptions())
    {
        Engine::ContentLibrary::SetCurrent(&content);
        Engine::PreferenceStore::SetCurrent(&store);
        Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
        Engine::Audio::Initialize({ .useDevice = false });
        Engine::Input::Install(runtime);
        Engine::TweenManager::Install(runtime);
        runtime.LoadScene(content, "game");
    }
    ~MergeScreenRun()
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
    MergeScreenRun(const MergeScreenRun&) = delete;
    MergeScreenRun& operator=(const MergeScreenRun&) = delete;

    Engine::Runtime& GetRuntime() { return runtime; }

    bool IsBoardShown() const
    {
        for (const auto& scene : runtime.GetScenes())
            if (const Engine::SceneObject* screen = scene->FindObjectByName("MergeScreen"))
                return screen->IsActiveInHierarchy();
        return false;
    }

private:
    static Engine::RuntimeOptions MakeOptions()
    {
        Engine::RuntimeOptions options;
        options.useVirtualClock = true;
        options.frameTime = 1.0 / 60.0;
        options.startModeId = "merge";
        return options;
    }

    Engine::MemoryPreferenceStore store;
    Engine::Runtime runtime;
};

void BM_MergeScreenDrawSoftware1280x720(benchmark::State& state)
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    Engine::Log::SetStderrEnabled(false);
    const std::filesystem::path folder = Bench::FindContentFolder();
    if (folder.empty()) {
        state.SkipWithError("no content folder with scenes/game.scene.json (set LB_CONTENT)");
        return;
    }
    // The offscreen display needs no real video device.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    Bench::OffscreenContent opened = Bench::OpenOffscreenContent(folder);
    if (!opened.display) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    {
        Engine::Renderer renderer(opened.display->GetDevice());
        MergeScreenRun run(*opened.content);
        // Two seconds of loading screen, then the board; the balances count up for a while longer.
        run.GetRuntime().StepFrames(5 * 60);
        if (!run.IsBoardShown()) {
            state.SkipWithError("the merge screen did not come up in the game scene");
            return;
        }
        renderer.RenderFrame(); // makes the sprites and label textures once
        for (auto _ : state)
            renderer.RenderFrame();
        const Engine::RenderStats& stats = renderer.GetLastFrameStats();
        state.counters["items"] = stats.items;
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["triangles"] = stats.triangles;
    }
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_MergeScreenDrawSoftware1280x720)->Unit(benchmark::kMillisecond);

} // namespace
