#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/SdlRenderDevice.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// SDL's software renderer drawing into an offscreen surface: no window and no video driver needed,
// so it runs in tests, on build machines and for screenshots. The Screen is the surface's size.
class HeadlessDisplay : public Display {
public:
    static std::unique_ptr<HeadlessDisplay> Open(const DisplayOptions& options, std::string& error);
    ~HeadlessDisplay() override;

    DisplayMode GetMode() const override { return DisplayMode::Headless; }
    RenderDevice& GetDevice() override { return *device; }
    glm::ivec2 GetLogicalSize() const override { return size; }
    glm::ivec2 GetDrawableSize() const override { return size; }
    bool PumpEvents(PlatformEvents& events) override { return pump.Pump(events); }

    SDL_Surface* GetSurface() const { return surface; }

private:
    HeadlessDisplay() = default;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
    SdlEventPump pump;
    glm::ivec2 size{ 0 };
    bool hasEvents = false;
};

} // namespace Engine
