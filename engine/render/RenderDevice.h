#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine {

class Texture;

// A vertex as the device draws it: device pixels (origin top left, y down), an 8-bit colour and
// texture coordinates. The layout is the one SDL_RenderGeometry takes, so no copy is needed.
struct DeviceVertex {
    float x = 0.0f;
    float y = 0.0f;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

// A rectangle of device pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The back end the renderer draws through: an SDL renderer on a window or on an offscreen surface, or
// nothing at all. One DrawTriangles call is one draw call.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The size of what is drawn, in device pixels (the drawable size of a high-DPI window).
    virtual glm::ivec2 GetPixelSize() const = 0;

    virtual void BeginFrame() = 0;
    // Fills the area (the whole output when absent) with a colour, ignoring the clip.
    virtual void Clear(const Color& color, const std::optional<PixelRect>& area) = 0;
    // Limits the following draws to a rectangle; absent removes the limit.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    // Alpha-blended triangles; a null texture draws vertex colours only.
    virtual void DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices,
                               std::span<const int> indices) = 0;
    // Shows the frame (windows) or finishes it (offscreen).
    virtual void Present() = 0;

    // Reads back what has been drawn since BeginFrame; null when the device draws nothing.
    virtual std::shared_ptr<Texture> CaptureFrame() = 0;

    // Draw calls since the last BeginFrame.
    int GetDrawCallCount() const { return drawCallCount; }

protected:
    int drawCallCount = 0;
};

} // namespace Engine
