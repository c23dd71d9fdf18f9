#pragma once

#include <cstdint>

namespace Engine {

// The frame clock as the game sees it. The runtime sets it at the start of every frame; everything
// else only reads it. All values are in seconds.
struct FrameTime {
    double time = 0.0;         // game time at the start of the current frame
    double deltaTime = 0.0;    // time since the previous frame
    double fixedTime = 0.0;    // game time rounded down to whole fixed steps
    double unscaledTime = 0.0; // wall-clock (or virtual) seconds since the runtime started
    int64_t frameCount = 0;    // 1 in the first frame; 0 before any frame ran
};

class Time {
public:
    static constexpr double FixedStep = 0.02;

    static double GameTime() { return current.time; }
    static double DeltaTime() { return current.deltaTime; }
    static double FixedTime() { return current.fixedTime; }
    static int64_t FrameCount() { return current.frameCount; }
    static const FrameTime& Current() { return current; }

    // Only the frame loop (and test fixtures that drive one) set the time.
    static void Set(const FrameTime& frame) { current = frame; }

private:
    static inline FrameTime current;
};

} // namespace Engine
