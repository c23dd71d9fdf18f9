#include "engine/platform/FrameLoop.h"

#include "engine/platform/SaveStorage.h"

#ifdef __EMSCRIPTEN__
#include "engine/core/Log.h"

#include <emscripten.h>

#include <string>
#endif

#include <utility>

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    FrameLoop::Step step;
    FrameLoop::Finish finish;
    int heldFrames = 0;
};

void RunBrowserFrame(void* argument)
{
    BrowserLoop* loop = static_cast<BrowserLoop*>(argument);
    if (SaveStorage::IsFlushing() && loop->heldFrames < FrameLoop::MaxHeldFrames) {
        ++loop->heldFrames;
        return;
    }
    loop->heldFrames = 0;
    if (loop->step())
        return;
    emscripten_cancel_main_loop();
    const int exitCode = loop->finish();
    delete loop;
    if (exitCode != 0)
        Log::Error("The game stopped with exit code " + std::to_string(exitCode));
}

} // namespace

int FrameLoop::Run(Step step, Finish finish)
{
    // Owned by the browser's loop from here on.
    auto* loop = new BrowserLoop{ std::move(step), std::move(finish) };
    // 0 frames a second: requestAnimationFrame's pace. No simulated infinite loop: this returns, and
    // the browser calls the step from now on.
    emscripten_set_main_loop_arg(RunBrowserFrame, loop, 0, 0);
    return 0;
}

bool FrameLoop::IsPacedByHost() { return true; }

#else

int FrameLoop::Run(Step step, Finish finish)
{
    while (step()) {
    }
    return finish();
}

bool FrameLoop::IsPacedByHost() { return false; }

#endif

} // namespace Engine
