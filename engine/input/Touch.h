#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// Where a finger is in its life, as seen by one frame.
enum class TouchPhase {
    Began,      // touched down this frame
    Moved,      // moved this frame
    Stationary, // down, and did not move this frame
    Ended,      // lifted this frame; gone next frame
    Canceled,   // taken away by the system this frame (app paused, focus lost); gone next frame
};

// One finger on the screen during the current frame. Positions are in screen pixels, origin at the
// top-left corner of the game's screen, x to the right and y downwards.
struct Touch {
    int64_t fingerId = 0; // stable while the finger is down; may be reused afterwards
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{ 0.0f };
    glm::vec2 startPosition{ 0.0f }; // where the finger came down
    glm::vec2 deltaPosition{ 0.0f }; // movement during this frame
};

} // namespace Engine
