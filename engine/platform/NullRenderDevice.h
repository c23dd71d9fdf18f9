#pragma once

#include "engine/render/RenderDevice.h"

namespace Engine {

// Draws nothing, but counts what it was asked to draw, so a game without a display still runs
// every frame of the renderer (and tests can count draw calls without SDL).
class NullRenderDevice : public RenderDevice {
public:
    explicit NullRenderDevice(glm::ivec2 pixelSize = { 1280, 720 }) : pixelSize(pixelSize) {}

    glm::ivec2 GetPixelSize() const override { return pixelSize; }
    void SetPixelSize(glm::ivec2 size) { pixelSize = size; }
    void BeginFrame() override { drawCallCount = 0; }
    void Clear(const Color&, const std::optional<PixelRect>&) override {}
    void SetClip(const std::optional<PixelRect>&) override {}
    void DrawTriangles(const Texture*, std::span<const DeviceVertex> vertices, std::span<const int> indices) override
    {
        if (!vertices.empty() && !indices.empty())
            ++drawCallCount;
    }
    void Present() override {}
    std::shared_ptr<Texture> CaptureFrame() override { return nullptr; }

private:
    glm::ivec2 pixelSize;
};

} // namespace Engine
