// Drawing the two screens a start shows before the village map, the consent gate (a new player) and
// the title (a returning one), at 1280x720 through SDL's software renderer. Both stand on a full
// screen backdrop of their own over the game scene, whose map lies behind it. Every iteration draws
// the whole frame anew, as a frame in which something on the screen moved.

#include "app/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/store/MemoryPreferenceStore.h"

#include "bench/support/BenchContent.h"
#include "bench/support/GameScreenRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Argument 0: the consent gate; 1: the title screen, the consent already given.
void BM_FrontScreenDrawSoftware1280x720(benchmark::State& state)
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    Engine::Log::SetStderrEnabled(false);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    Bench::OffscreenContent opened = Bench::OpenOffscreenContent(Bench::FindContentFolder());
    if (!opened.display) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    Engine::MemoryPreferenceStore store;
    if (state.range(0) == 1) {
        store.SetInt("legal.tos", 1);
        store.SetInt("legal.privacy", 1);
    }
    {
        Engine::Renderer renderer(opened.display->GetDevice());
        Bench::GameScreenRun run(*opened.content, "", store);
        run.GetRuntime().StepFrames(3 * 60); // the screen has faded in
        renderer.RenderFrame();              // makes its sprites and label textures once
        for (auto _ : state) {
            renderer.Invalidate();
            renderer.RenderFrame();
        }
        const Engine::RenderStats& stats = renderer.GetLastFrameStats();
        state.counters["items"] = stats.items;
        state.counters["drawCalls"] = stats.drawCalls;
    }
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_FrontScreenDrawSoftware1280x720)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
