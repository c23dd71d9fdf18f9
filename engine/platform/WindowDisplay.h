#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/SdlRenderDevice.h"

#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

// A resizable, high-DPI aware SDL window: its logical size (points) is the Screen size, its drawable
// size (pixels) what is rendered, so a 1280 x 720 window on a 2x display draws 2560 x 1440 pixels.
class WindowDisplay : public Display {
public:
    // Null with `error` set when SDL cannot open a window.
    static std::unique_ptr<WindowDisplay> Open(const DisplayOptions& options, std::string& error);
    ~WindowDisplay() override;

    DisplayMode GetMode() const override { return DisplayMode::Window; }
    RenderDevice& GetDevice() override { return *device; }
    glm::ivec2 GetLogicalSize() const override;
    glm::ivec2 GetDrawableSize() const override;
    bool IsVsynced() const override { return isVsynced; }
    bool PumpEvents(PlatformEvents& events) override { return pump.Pump(events); }
    void WaitForEvents(double maxSeconds) override;

    SDL_Window* GetWindow() const { return window; }

private:
    WindowDisplay() = default;
    void UpdateScreen();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
    SdlEventPump pump;
    bool isVsynced = false;
};

} // namespace Engine
