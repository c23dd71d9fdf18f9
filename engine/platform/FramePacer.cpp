#include "engine/platform/FramePacer.h"

#include "engine/platform/FrameLoop.h"

#include <thread>

namespace Engine {

FramePacer::FramePacer(double framesPerSecond) { SetFramesPerSecond(framesPerSecond); }

void FramePacer::SetFramesPerSecond(double framesPerSecond)
{
    frameSeconds = framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0;
    hasStarted = false;
}

void FramePacer::WaitForNextFrame()
{
    // The browser paces the frames; sleeping would only spin the page's one thread.
    if (FrameLoop::IsPacedByHost())
        return;
    const auto now = ClockType::now();
    const auto frame = std::chrono::duration_cast<ClockType::duration>(std::chrono::duration<double>(frameSeconds));
    if (!hasStarted) {
        hasStarted = true;
        nextFrame = now + frame;
        std::this_thread::sleep_until(nextFrame);
        return;
    }
    if (now >= nextFrame) {
        // Late: go at once and restart the schedule, rather than rushing frames to catch up.
        nextFrame = now + frame;
        return;
    }
    std::this_thread::sleep_until(nextFrame);
    nextFrame += frame;
}

} // namespace Engine
