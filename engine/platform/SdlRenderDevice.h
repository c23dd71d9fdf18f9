#pragma once

#include "engine/render/RenderDevice.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Draws through an SDL_Renderer: a window's (accelerated or software) or a software renderer on an
// offscreen surface. Textures are uploaded on first use and kept while their Texture lives.
class SdlRenderDevice : public RenderDevice {
public:
    // Does not own the renderer; its display does.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    glm::ivec2 GetPixelSize() const override;
    void BeginFrame() override;
    void Clear(const Color& color, const std::optional<PixelRect>& area) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices, std::span<const int> indices) override;
    void Present() override;
    std::shared_ptr<Texture> CaptureFrame() override;

    // Uploaded textures currently held (tests check that released textures are let go).
    size_t GetUploadedCount() const { return uploaded.size(); }
    // Forgets uploads whose Texture is gone; runs by itself every few frames.
    void ReleaseUnused();

private:
    SDL_Texture* Upload(const Texture& texture);

    struct Upload_ {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Texture> source;
        bool isOpaque = false;
        bool isBlending = true; // the blend mode currently set on the SDL texture
    };
    SDL_Renderer* renderer;
    uint32_t uploadFormat = 0; // the renderer's own format: blits in it take SDL's fast paths
    std::unordered_map<uint64_t, Upload_> uploaded;
    std::optional<PixelRect> currentClip;
    int framesSinceSweep = 0;
};

} // namespace Engine
