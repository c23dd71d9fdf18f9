#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/NullRenderDevice.h"

namespace Engine {

// No video at all: the renderer runs against a device that draws nothing. Screen keeps the size
// asked for, so cameras and layout behave as on a real display.
class NullDisplay : public Display {
public:
    explicit NullDisplay(glm::ivec2 size = { 1280, 720 });

    DisplayMode GetMode() const override { return DisplayMode::Null; }
    RenderDevice& GetDevice() override { return device; }
    glm::ivec2 GetLogicalSize() const override { return size; }
    glm::ivec2 GetDrawableSize() const override { return size; }
    bool PumpEvents(PlatformEvents&) override { return true; }

private:
    glm::ivec2 size;
    NullRenderDevice device;
};

} // namespace Engine
