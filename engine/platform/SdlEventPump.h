#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

struct PlatformEvents;

// Turns SDL's events into PlatformEvents calls. It remembers which touch finger is which pointer and
// whether the app is paused, so focus changes are reported once per change.
class SdlEventPump {
public:
    // Drains SDL's queue. Returns false once a quit was asked for (window closed, SIGINT).
    bool Pump(PlatformEvents& events);
    // One event (tests feed events through this).
    void Dispatch(const SDL_Event& event, PlatformEvents& events);
    bool IsQuitRequested() const { return isQuitRequested; }

private:
    int PointerForFinger(int64_t fingerId, bool isDown);
    void SetPaused(bool paused, PlatformEvents& events);

    std::vector<int64_t> fingers; // index + 1 = pointer id; -1 marks a free slot
    bool isPaused = false;
    bool isQuitRequested = false;
};

} // namespace Engine
