// Drawing the game's two big screens as the player sees them, at 1280x720 through SDL's software
// renderer into an offscreen surface: the dream board (the game scene opened on the merge mode, as
// `--start-mode merge` does) and the village map (the main mode). Each screen is settled first (the
// loading screen is over, the balances have counted up, every sprite and label texture exists).
//   BM_MergeScreenDrawSoftware1280x720/B/R one full draw of the board: collect, sort, batch,
//                                        rasterise; B = 0: the board's tiles and background come
//                                        from the picture the renderer keeps of them (a frame in
//                                        which something on the board changed), B = 1: that picture
//                                        is drawn anew as well (a frame in which a tile changed);
//                                        R = 0 a new player's board (its guide darkens the whole
//                                        screen but a hole), R = 1 a returning player's
//   BM_ScreenFrameSoftware1280x720/S/M   one frame of screen S (0 board, 1 map, 2 a returning
//                                        player's board) at rest (M = 0: the
//                                        game steps a frame, nothing visible changes, the renderer
//                                        compares and draws nothing) or in motion (M = 1: the camera
//                                        moves by a pixel every frame, so everything is drawn anew);
//                                        "restFrameUs" and "drawnFrameUs" split the two kinds of frame
// Only the renderer's work is timed; the game's own frame runs between the timed draws.
// The game's own content folder is found above the benchmark program (or named by LB_CONTENT).

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"

#include "bench/support/BenchContent.h"
#include "bench/support/GameScreenRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace {

using Bench::GameScreenRun;

struct ScreenCase {
    const char* mode;
    const char* shownObject; // what must be on the screen once it settled
    bool isReturning;        // a returning player's save: the board's guided first visit is over
};
// A new player's board (the guide darkens the screen around what to tap), the village map, and a
// returning player's board (the screen as it is played from then on).
const ScreenCase screens[] = { { "merge", "MergeScreen", false }, { "main", "WorldMap", false }, { "merge", "MergeScreen", true } };

// A returning player's save: a first visit to the board, stored with its guided first visit finished.
void MakeReturningSave(Engine::ContentLibrary& content, const ScreenCase& screen, Engine::PreferenceStore& store)
{
    {
        GameScreenRun first(content, screen.mode, store);
        first.GetRuntime().StepFrames(5 * 60);
    }
    const std::string record = store.GetString("merge_game_state");
    store.SetString("merge_game_state", std::regex_replace(record, std::regex("\"tutorialStage\" *: *[0-9]+"), "\"tutorialStage\":2"));
    store.Save();
}

// Opens the screen, settles it and hands the renderer to `measure`. False (with the reason given to
// the benchmark) when the content or the display is not there.
template <class Measure>
void WithSettledScreen(benchmark::State& state, const ScreenCase& screen, Measure measure)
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
        Engine::MemoryPreferenceStore store;
        if (screen.isReturning)
            MakeReturningSave(*opened.content, screen, store);
        GameScreenRun run(*opened.content, screen.mode, store);
        // Two seconds of loading screen where there is one; the balances count up a while longer.
        run.GetRuntime().StepFrames(5 * 60);
        if (!run.IsShown(screen.shownObject)) {
            state.SkipWithError((std::string("the screen did not come up: ") + screen.shownObject).c_str());
            return;
        }
        renderer.RenderFrame(); // makes the sprites and label textures once
        measure(run.GetRuntime(), renderer);
        const Engine::RenderStats& stats = renderer.GetLastFrameStats();
        state.counters["items"] = stats.items;
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["triangles"] = stats.triangles;
        state.counters["redrawnPixels"] = static_cast<double>(stats.redrawnPixels);
        state.counters["backdropItems"] = stats.backdropItems;
    }
    Engine::SpriteFactory::Current().Clear();
}

void BM_MergeScreenDrawSoftware1280x720(benchmark::State& state)
{
    const bool isBackdropRedrawn = state.range(0) != 0;
    const ScreenCase& screen = screens[state.range(1) ? 2 : 0];
    state.SetLabel(std::string(screen.isReturning ? "returning player, " : "new player, ") +
                   (isBackdropRedrawn ? "tiles drawn anew" : "tiles kept"));
    WithSettledScreen(state, screen, [&](Engine::Runtime&, Engine::Renderer& renderer) {
        renderer.Invalidate();
        renderer.RenderFrame(); // the tiles, unchanged for a frame, go into their kept picture
        for (auto _ : state) {
            if (isBackdropRedrawn)
                renderer.ForgetBackdrops();
            renderer.Invalidate();
            renderer.RenderFrame();
        }
    });
}
BENCHMARK(BM_MergeScreenDrawSoftware1280x720)
    ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
    ->ArgNames({ "tilesAnew", "returning" })
    ->Unit(benchmark::kMillisecond);

void BM_ScreenFrameSoftware1280x720(benchmark::State& state)
{
    const ScreenCase& screen = screens[state.range(0)];
    const bool isMoving = state.range(1) != 0;
    state.SetLabel(std::string(screen.mode) + (isMoving ? " in motion" : " at rest"));
    WithSettledScreen(state, screen, [&](Engine::Runtime& runtime, Engine::Renderer& renderer) {
        Engine::Camera* camera = Engine::Camera::FindMain();
        if (isMoving && !camera) {
            state.SkipWithError("no main camera to move");
            return;
        }
        int64_t drawn = 0;
        double drawnSeconds = 0.0, restSeconds = 0.0;
        int frame = 0;
        for (auto _ : state) {
            state.PauseTiming();
            if (isMoving) {
                Engine::Transform& transform = camera->GetTransform();
                const float step = camera->GetOrthographicSize() * 2.0f / 720.0f * ((frame++ % 2) ? -1.0f : 1.0f);
                transform.SetPosition(transform.GetPosition() + glm::vec3(step, 0.0f, 0.0f));
            }
            runtime.StepFrame();
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            const bool isDrawn = renderer.RenderFrame();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            drawn += isDrawn ? 1 : 0;
            (isDrawn ? drawnSeconds : restSeconds) += seconds;
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["drawnShare"] = static_cast<double>(drawn) / iterations;
        // What a frame costs when it draws and when nothing on the screen changed.
        if (drawn > 0)
            state.counters["drawnFrameUs"] = drawnSeconds / static_cast<double>(drawn) * 1e6;
        if (drawn < state.iterations())
            state.counters["restFrameUs"] = restSeconds / (iterations - static_cast<double>(drawn)) * 1e6;
    });
}
BENCHMARK(BM_ScreenFrameSoftware1280x720)
    ->ArgsProduct({ { 0, 1, 2 }, { 0, 1 } })
    ->ArgNames({ "screen", "moving" })
    ->Unit(benchmark::kMicrosecond);

} // namespace
