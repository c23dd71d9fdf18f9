#pragma once

#include "engine/render/RenderDevice.h"

#include <optional>
#include <vector>

namespace Testing {

// A device that keeps every draw call it is given, so tests can check what was drawn, in which
// order and where, without pixels.
class RecordingDevice : public Engine::RenderDevice {
public:
    struct Call {
        const Engine::Texture* texture;
        std::vector<Engine::DeviceVertex> vertices;
        std::vector<int> indices;
        std::optional<Engine::PixelRect> clip;
    };
    struct ClearCall {
        Engine::Color color;
        std::optional<Engine::PixelRect> area;
    };

    explicit RecordingDevice(glm::ivec2 size = { 1280, 720 }) : size(size) {}

    glm::ivec2 GetPixelSize() const override { return size; }
    void BeginFrame() override
    {
        drawCallCount = 0;
        calls.clear();
        clears.clear();
    }
    void Clear(const Engine::Color& color, const std::optional<Engine::PixelRect>& area) override
    {
        clears.push_back({ color, area });
    }
    void SetClip(const std::optional<Engine::PixelRect>& newClip) override { clip = newClip; }
    void DrawTriangles(const Engine::Texture* texture, std::span<const Engine::DeviceVertex> vertices,
                       std::span<const int> indices) override
    {
        calls.push_back({ texture, { vertices.begin(), vertices.end() }, { indices.begin(), indices.end() }, clip });
        ++drawCallCount;
    }
    void Present() override { ++presentCount; }
    std::shared_ptr<Engine::Texture> CaptureFrame() override { return nullptr; }

    // The colour of the first vertex of each quad, in drawing order (tests tint each item uniquely).
    std::vector<uint8_t> QuadReds() const
    {
        std::vector<uint8_t> reds;
        for (const Call& call : calls)
            for (size_t i = 0; i < call.vertices.size(); i += 4)
                reds.push_back(call.vertices[i].r);
        return reds;
    }

    glm::ivec2 size;
    std::vector<Call> calls;
    std::vector<ClearCall> clears;
    std::optional<Engine::PixelRect> clip;
    int presentCount = 0;
};

} // namespace Testing
