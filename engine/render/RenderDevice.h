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

    // Section: drawing part of a frame. A device that keeps the pixels it showed from one frame to
    // the next (a software target) can draw only the area that changed and show only that.
    virtual bool KeepsFrame() const { return false; }
    // Limits the following clears and draws on the output (never in layers) to an area, on top of
    // any clip; absent: the whole output.
    virtual void SetDamage(const std::optional<PixelRect>& /*area*/) {}
    // Shows the frame when only these areas of it were drawn anew.
    virtual void PresentAreas(std::span<const PixelRect> /*areas*/) { Present(); }

    // Reads back what has been drawn since BeginFrame; null when the device draws nothing.
    virtual std::shared_ptr<Texture> CaptureFrame() = 0;

    // Section: kept layers. A layer is an offscreen picture of the output's size, made by the device
    // and kept until released: draws can go into it instead of the output, and it can be copied back
    // onto the output. The renderer keeps what rarely changes (a board's tilted tiles, the ground) in
    // one and copies it instead of drawing it again. A device that cannot draw offscreen makes none
    // (the renderer then simply draws everything every time).
    // A new layer of the output's current size; 0 when the device cannot make one.
    virtual int CreateLayer() { return 0; }
    // Sends the following draws (and clears) to a layer; 0 sends them to the output again. False
    // when the layer does not exist (then draws still go to the output). The clip is removed.
    virtual bool SetDrawTarget(int layer) { return layer == 0; }
    // Replaces an area of the output with the same area of the layer (no blending).
    virtual void CopyLayer(int /*layer*/, const PixelRect& /*area*/) {}
    virtual void ReleaseLayer(int /*layer*/) {}

    // Draw calls since the last BeginFrame.
    int GetDrawCallCount() const { return drawCallCount; }

protected:
    int drawCallCount = 0;
};

} // namespace Engine
