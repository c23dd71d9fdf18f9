#pragma once

#include "engine/render/RenderDevice.h"

#include <cstdint>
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
    bool KeepsFrame() const override { return isSoftware; }
    void SetDamage(const std::optional<PixelRect>& area) override;
    void PresentAreas(std::span<const PixelRect> areas) override;
    int CreateLayer() override;
    bool SetDrawTarget(int layer) override;
    void CopyLayer(int layer, const PixelRect& area) override;
    void ReleaseLayer(int layer) override;

    // Uploaded textures currently held (tests check that released textures are let go).
    size_t GetUploadedCount() const { return uploaded.size(); }
    // Forgets uploads whose Texture is gone and scaled copies not drawn lately; runs by itself every
    // few frames.
    void ReleaseUnused();
    // Scaled copies of smooth art kept for the software renderer (tests compare with and without).
    void SetScaledCopiesEnabled(bool enabled) { areScaledCopiesEnabled = enabled; }
    size_t GetScaledCopyCount() const;

private:
    SDL_Texture* Upload(const Texture& texture);
    // Section: scaled copies. SDL's software renderer draws smooth art at another size by stretching
    // it into a new surface of the drawn size and blending that, for every quad of every frame. Art
    // that stays at one size on the screen is stretched once here the same way and then blended at
    // its own size, which gives the same pixels for a fraction of the work.
    struct ScaledKey {
        uint64_t textureId;
        int sourceX, sourceY, sourceWidth, sourceHeight, width, height;
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& key) const;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr; // null: seen once, not made yet
        std::weak_ptr<const Texture> source;
        int64_t lastFrame = 0;
        bool isBlending = true;
    };
    // Draws the quads of a batch, each that can be a scaled copy as one; false when the batch is not
    // all plain quads (then SDL draws it as geometry, as before).
    bool DrawQuadsWithScaledCopies(const Texture& texture, SDL_Texture* sdlTexture, bool isBlending,
                                   std::span<const DeviceVertex> vertices, std::span<const int> indices);
    SDL_Texture* FindScaledCopy(const Texture& texture, const ScaledKey& key, bool isBlending);

    struct Upload_ {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Texture> source;
        bool isOpaque = false;
        bool isBlending = true; // the blend mode currently set on the SDL texture
    };
    SDL_Renderer* renderer;
    uint32_t uploadFormat = 0; // the renderer's own format: blits in it take SDL's fast paths
    std::unordered_map<uint64_t, Upload_> uploaded;
    // Sends the clip, cut to the damage on the output, to SDL when it changed.
    void ApplyClip();

    std::optional<PixelRect> currentClip; // as asked for: what the quads are placed and kept by
    std::optional<PixelRect> appliedClip; // as SDL has it: cut to the damage
    std::optional<PixelRect> damage;
    int framesSinceSweep = 0;
    int64_t frameNumber = 0;
    bool isSoftware = false;
    bool areScaledCopiesEnabled = true;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaledCopies;
    std::unordered_map<int, SDL_Texture*> layers;
    int nextLayerId = 1;
    int drawTarget = 0;           // the layer draws go to; 0 the output
    int64_t scaledCopyPixels = 0; // held in scaled copies, kept under a budget
};

} // namespace Engine
