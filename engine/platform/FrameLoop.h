#pragma once

#include <functional>

namespace Engine {

// Drives a window's frames: the step runs once a frame until it returns false, then the finish runs
// once and gives the run's exit code.
//
// On the desktop the loop runs in place and Run returns the finish's exit code.
//
// In a browser a page must never block, so the browser calls the step once per animation frame
// (emscripten_set_main_loop_arg, paced by requestAnimationFrame; no ASYNCIFY, which cannot be combined
// with the tail calls that routines need) and Run returns 0 at once. Whatever the step uses must
// therefore live on the heap, not on the caller's stack; the finish is where it is freed. When the
// step says stop, the browser's loop is cancelled, the finish runs and the page keeps its last
// picture. While the save is being written back to the browser's storage the step is held (for at
// most MaxHeldFrames), so the game does not go on before the last committed save is kept.
class FrameLoop {
public:
    using Step = std::function<bool()>;
    using Finish = std::function<int()>;

    static int Run(Step step, Finish finish);

    // True where the host paces the frames (the browser): the loop must then neither sleep nor wait
    // for events, which would only spin the page's one thread.
    static bool IsPacedByHost();

    // The longest the browser's loop holds the game for a save being written back (two seconds).
    static constexpr int MaxHeldFrames = 120;
};

} // namespace Engine
