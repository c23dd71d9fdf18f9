#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {

class RenderDevice;
struct PlatformEvents;

enum class DisplayMode {
    Window,   // an SDL window with an accelerated renderer (software if none), high-DPI aware
    Headless, // SDL's software renderer into an offscreen surface (works with SDL_VIDEODRIVER=dummy)
    Null,     // draws nothing at all
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    int width = 1280; // logical size (window points or surface pixels)
    int height = 720;
    std::string title = "Lanternbrook";
    bool isResizable = true;
    bool isVsync = true;
};

// The video back end: owns SDL's video subsystem (when it uses SDL), the window or offscreen surface,
// and the device the renderer draws with. It keeps Screen current as the window changes.
class Display {
public:
    virtual ~Display() = default;

    // Null with `error` set when the back end could not start (no video driver, no renderer).
    static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string& error);

    virtual DisplayMode GetMode() const = 0;
    virtual RenderDevice& GetDevice() = 0;
    // Logical pixels (Screen's size) and device pixels.
    virtual glm::ivec2 GetLogicalSize() const = 0;
    virtual glm::ivec2 GetDrawableSize() const = 0;
    // Whether presenting waits for the display's refresh (then no extra frame pacing is needed).
    virtual bool IsVsynced() const { return false; }

    // Reads the pending platform events and reports them; keeps Screen in step with resizes.
    // Returns false once the player asked to close the window.
    virtual bool PumpEvents(PlatformEvents& events) = 0;
    // Sleeps until a platform event is waiting (it stays queued for PumpEvents) or the time is up.
    // A display without events just sleeps.
    virtual void WaitForEvents(double maxSeconds);
};

} // namespace Engine
