/*
 * Implements the render device on an SDL_Renderer, caching one SDL texture per Texture id.
 * DrawTriangles asks Upload for the cached texture, adjusts its blend mode and submits the
 * geometry. BeginFrame resets the draw count and now and then sweeps out uploads whose source has
 * expired. The current clip is remembered so that Clear and CaptureFrame can lift it and put it
 * back, which relies on clips being set through SetClip alone.
 */
#include "engine/platform/SdlRenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstddef>

namespace Engine {

// DrawTriangles passes DeviceVertex arrays to SDL through a reinterpret_cast without copying.
// These checks stop the build if size or field offsets drift apart.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer(renderer)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Textures are uploaded in the renderer's first format with alpha (ARGB8888 for SDL's own
    // renderers): the software renderer blends and stretches same-format pixels on its fast paths
    // and converts every pixel of any other format.
    uploadFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i])) {
                uploadFormat = info.texture_formats[i];
                break;
            }
}

SdlRenderDevice::~SdlRenderDevice()
{
    // The renderer must still exist here, since SDL destroys a renderer's textures along with it
    // and these pointers would then be stale.
    for (auto& [id, entry] : uploaded)
        SDL_DestroyTexture(entry.texture);
}

glm::ivec2 SdlRenderDevice::GetPixelSize() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return { width, height };
}

void SdlRenderDevice::BeginFrame()
{
    drawCallCount = 0;
    // The sweep walks the whole cache, so it runs on every 60th frame only. An expired texture can
    // therefore stay uploaded for up to 60 frames.
    if (++framesSinceSweep >= 60) {
        framesSinceSweep = 0;
        ReleaseUnused();
    }
}

void SdlRenderDevice::ReleaseUnused()
{
    for (auto it = uploaded.begin(); it != uploaded.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the next valid iterator; incrementing the erased one would be
            // undefined.
            it = uploaded.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderDevice::Clear(const Color& color, const std::optional<PixelRect>& area)
{
    const std::optional<PixelRect> previousClip = currentClip;
    // SDL_RenderFillRect obeys the clip, so it is lifted to let the whole area be filled.
    SetClip(std::nullopt);
    // Without blending the colour replaces what is there, alpha included; a half transparent clear
    // colour would otherwise mix with the old pixels.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.R8(), color.G8(), color.B8(), color.A8());
    if (area) {
        const SDL_Rect rect{ area->x, area->y, area->width, area->height };
        SDL_RenderFillRect(renderer, &rect);
    } else {
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SetClip(previousClip);
}

void SdlRenderDevice::SetClip(const std::optional<PixelRect>& clip)
{
    // Saves an SDL call when batches share a clip. It holds only while currentClip matches the
    // renderer's real state.
    if (clip == currentClip)
        return;
    currentClip = clip;
    if (clip) {
        const SDL_Rect rect{ clip->x, clip->y, clip->width, clip->height };
        SDL_RenderSetClipRect(renderer, &rect);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture)
{
    // A cached upload is returned without looking at the pixels again, so the id has to stand for
    // unchanging content.
    if (auto found = uploaded.find(texture.GetId()); found != uploaded.end())
        return found->second.texture;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(texture.GetSurface(), uploadFormat, 0);
    // If the conversion failed, the original surface is handed to SDL, which picks a format
    // itself. Freeing a null surface is harmless.
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(renderer, converted ? converted : texture.GetSurface());
    SDL_FreeSurface(converted);
    if (!sdlTexture) {
        Log::Error("Texture upload failed for " + texture.GetName() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, texture.IsSmooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Only a weak reference is kept, so the cache does not keep the Texture alive and
    // ReleaseUnused can notice its end. The final true must agree with the blend mode set above.
    uploaded[texture.GetId()] = { sdlTexture, texture.weak_from_this(), texture.IsOpaque(), true };
    return sdlTexture;
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices,
                                    std::span<const int> indices)
{
    if (vertices.empty() || indices.empty())
        return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    // A failed upload skips the draw and is not counted; going on with null would draw untextured
    // triangles. Nothing was cached, so the next draw tries again.
    if (texture && !sdlTexture)
        return;
    if (texture) {
        // An opaque texture drawn without transparency is copied instead of blended, which is what
        // makes a full-screen background cheap on the software renderer.
        Upload_& entry = uploaded[texture->GetId()];
        bool isBlending = !entry.isOpaque;
        // One vertex with alpha below 255 is enough to need blending, and the scan stops there. A
        // texture that is not opaque skips the scan.
        for (size_t i = 0; i < vertices.size() && !isBlending; ++i)
            isBlending = vertices[i].a != 255;
        // The mode belongs to the SDL texture and lasts between draws, so it is touched only when
        // this draw needs the other one.
        if (isBlending != entry.isBlending) {
            SDL_SetTextureBlendMode(sdlTexture, isBlending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            entry.isBlending = isBlending;
        }
    }
    SDL_RenderGeometry(renderer, sdlTexture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    ++drawCallCount;
}

void SdlRenderDevice::Present() { SDL_RenderPresent(renderer); }

std::shared_ptr<Texture> SdlRenderDevice::CaptureFrame()
{
    const glm::ivec2 size = GetPixelSize();
    SDL_Surface* surface = ImageOps::CreateRgba(size.x, size.y);
    if (!surface)
        return nullptr;
    const std::optional<PixelRect> previousClip = currentClip;
    SetClip(std::nullopt);
    const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SetClip(previousClip);
    if (result != 0) {
        Log::Error(std::string("Reading the frame failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The frame is opaque; the read-back alpha of a software target is not meaningful.
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which may be larger than width times 4. RGBA32 stores bytes
        // in the order R, G, B, A, so alpha is at offset 3 of each pixel.
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            row[x * 4 + 3] = 255;
    }
    return Texture::FromSurface(surface, "frame");
}

} // namespace Engine
