#pragma once

#include <chrono>

namespace Engine {

// Keeps a windowed game at its frame rate when presenting does not wait for the display: after each
// frame it sleeps for what is left of the frame time. A frame that ran late starts the next one at
// once and the schedule restarts from now, so a stall never causes a burst of catch-up frames.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60.0);

    void SetFramesPerSecond(double framesPerSecond);
    double GetFrameSeconds() const { return frameSeconds; }
    // Sleeps until the next frame is due.
    void WaitForNextFrame();
    // The next frame starts a new schedule (after the loop slept for a while).
    void Restart() { hasStarted = false; }

private:
    using ClockType = std::chrono::steady_clock;
    double frameSeconds;
    ClockType::time_point nextFrame;
    bool hasStarted = false;
};

} // namespace Engine
