/*
 * Draws batches of triangles through an SDL_Renderer and keeps the SDL textures they need. A draw
 * call uploads its texture on first use, sets the blend mode, and then either goes to SDL as
 * geometry or, for smooth textures on the software renderer, through copies stretched once to the
 * drawn size. BeginFrame advances the frame counter that decides when such a copy is made and when
 * it is dropped, so it has to run once per frame before drawing. Clip, damage and draw target are
 * shared state: whatever changes one of them goes through ApplyClip, so that the remembered clip
 * and SDL's own stay equal. The renderer must outlive the device, since the destructor still
 * destroys textures through it.
 */
#include "engine/platform/SdlRenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Engine {

// DrawTriangles casts DeviceVertex arrays to SDL_Vertex without copying, so size and member
// offsets must match. A change to either struct then stops the build instead of garbling the
// drawing.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

// If the renderer cannot be queried, or lists no packed format with alpha, ARGB8888 stays the
// upload format and isSoftware stays false, which also switches off the scaled copies and partial
// presents.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer(renderer)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Textures are uploaded in the renderer's first format with alpha (ARGB8888 for SDL's own
    // renderers): the software renderer blends and stretches same-format pixels on its fast paths
    // and converts every pixel of any other format.
    uploadFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The first match wins, as the list is in the renderer's order. FOURCC formats are passed
        // over because they are mostly YUV layouts, not packed RGBA pixels.
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i])) {
                uploadFormat = info.texture_formats[i];
                break;
            }
    }
}

// WindowDisplay resets its device before it destroys the renderer, and that order has to stay.
SdlRenderDevice::~SdlRenderDevice()
{
    for (auto& [id, entry] : uploaded)
        SDL_DestroyTexture(entry.texture);
    for (auto& [key, copy] : scaledCopies)
        if (copy.texture)
            SDL_DestroyTexture(copy.texture);
    // The output becomes the target again before the layers go, so no layer is destroyed while SDL
    // draws into it.
    SetDrawTarget(0);
    for (auto& [id, layer] : layers)
        SDL_DestroyTexture(layer);
}

// While a layer is the draw target, SDL reports that layer's size here, not the window's.
glm::ivec2 SdlRenderDevice::GetPixelSize() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return { width, height };
}

void SdlRenderDevice::BeginFrame()
{
    drawCallCount = 0;
    ++frameNumber;
    // The sweep walks both maps, so it runs on every 60th frame only.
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
            it = uploaded.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = scaledCopies.begin(); it != scaledCopies.end();) {
        // A copy last drawn in frame 100 survives the sweep of frame 120 (100 is not below 60) and
        // goes in that of frame 180 (100 is below 120). Entries without a texture age out the same
        // way, which clears away sizes that were drawn only briefly.
        if (it->second.source.expired() || it->second.lastFrame < frameNumber - 60) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                // Only made copies were added to the pixel count, so only they are subtracted. If
                // the two sides drift apart, the budget in FindScaledCopy no longer holds.
                scaledCopyPixels -= static_cast<int64_t>(it->first.width) * it->first.height;
            }
            it = scaledCopies.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderDevice::Clear(const Color& color, const std::optional<PixelRect>& area)
{
    // Clearing ignores the caller's clip but not the damage: SetClip with no clip still leaves the
    // output limited to the damaged area.
    const std::optional<PixelRect> previousClip = currentClip;
    SetClip(std::nullopt);
    // Without blending the colour replaces what is there, alpha included, so clearing to a
    // transparent colour really empties the area.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.R8(), color.G8(), color.B8(), color.A8());
    // SDL_RenderClear ignores the clip rectangle and would wipe pixels outside the damage, so a
    // limited clear has to be a filled rectangle.
    if (area || (damage && drawTarget == 0)) {
        // A fill keeps to the clip, which holds the damage on the output.
        const glm::ivec2 size = GetPixelSize();
        const PixelRect fill = area.value_or(PixelRect{ 0, 0, size.x, size.y });
        const SDL_Rect rect{ fill.x, fill.y, fill.width, fill.height };
        SDL_RenderFillRect(renderer, &rect);
    } else {
        SDL_RenderClear(renderer);
    }
    // Triangles without a texture blend by the renderer's draw mode, so it must be back to
    // blending before the next draw.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SetClip(previousClip);
}

void SdlRenderDevice::SetClip(const std::optional<PixelRect>& clip)
{
    currentClip = clip;
    ApplyClip();
}

void SdlRenderDevice::SetDamage(const std::optional<PixelRect>& area)
{
    damage = area;
    ApplyClip();
}

// Intersects the asked clip with the damage. A clip from x 10 to 110 and damage from 50 to 150
// give x 50 and width 60; areas that do not meet give a size of 0, never a negative one. Damage is
// left out while a layer is the target.
void SdlRenderDevice::ApplyClip()
{
    std::optional<PixelRect> clip = currentClip;
    if (damage && drawTarget == 0) {
        const PixelRect& limit = clip ? *clip : *damage;
        const int x0 = std::max(limit.x, damage->x), y0 = std::max(limit.y, damage->y);
        const int x1 = std::min(limit.x + limit.width, damage->x + damage->width);
        const int y1 = std::min(limit.y + limit.height, damage->y + damage->height);
        clip = PixelRect{ x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
    }
    // Skipping equal clips is right only while appliedClip matches SDL's state, so no other code
    // may set SDL's clip without updating it, as SetDrawTarget does.
    if (clip == appliedClip)
        return;
    appliedClip = clip;
    if (clip) {
        const SDL_Rect rect{ clip->x, clip->y, clip->width, clip->height };
        SDL_RenderSetClipRect(renderer, &rect);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

void SdlRenderDevice::PresentAreas(std::span<const PixelRect> areas)
{
    // SDL's software renderer on a window draws into the window's own pixels; only the changed parts
    // of them need to go to the screen.
    SDL_Window* window = isSoftware ? SDL_RenderGetWindow(renderer) : nullptr;
    // A software renderer on an offscreen surface has no window, and an empty list names no parts,
    // so both take the ordinary full present.
    if (!window || areas.empty()) {
        SDL_RenderPresent(renderer);
        return;
    }
    // SDL queues draw commands. They must be carried out before the window's pixels are sent, or
    // the screen would get the state before them.
    SDL_RenderFlush(renderer);
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const PixelRect& area : areas)
        rects.push_back({ area.x, area.y, area.width, area.height });
    if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(renderer);
}

// Returns the SDL texture for a Texture, made on the first call and found by id afterwards. The
// device keeps ownership. A failed upload is not stored, so the next draw tries again.
SDL_Texture* SdlRenderDevice::Upload(const Texture& texture)
{
    if (auto found = uploaded.find(texture.GetId()); found != uploaded.end())
        return found->second.texture;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(texture.GetSurface(), uploadFormat, 0);
    // If the conversion fails, the original surface is uploaded and SDL converts it itself.
    // Freeing a null surface below does nothing.
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(renderer, converted ? converted : texture.GetSurface());
    SDL_FreeSurface(converted);
    if (!sdlTexture) {
        Log::Error("Texture upload failed for " + texture.GetName() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, texture.IsSmooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The weak reference lets ReleaseUnused notice that the Texture is gone without keeping it
    // alive. The last value records the blend mode set above.
    uploaded[texture.GetId()] = { sdlTexture, texture.weak_from_this(), texture.IsOpaque(), true };
    return sdlTexture;
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices,
                                    std::span<const int> indices)
{
    if (vertices.empty() || indices.empty())
        return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    // A batch whose texture could not be uploaded is dropped; passing null on would draw it as
    // plain coloured triangles.
    if (texture && !sdlTexture)
        return;
    if (texture) {
        // An opaque texture drawn without transparency is copied instead of blended, which is what
        // makes a full-screen background cheap on the software renderer.
        Upload_& entry = uploaded[texture->GetId()];
        bool isBlending = !entry.isOpaque;
        for (size_t i = 0; i < vertices.size() && !isBlending; ++i)
            isBlending = vertices[i].a != 255;
        // One vertex with alpha below 255 makes the whole batch blend. The mode is remembered per
        // texture, so SDL is called only when it changes.
        if (isBlending != entry.isBlending) {
            SDL_SetTextureBlendMode(sdlTexture, isBlending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            entry.isBlending = isBlending;
        }
    }
    // A true result means the whole batch is drawn. It counts as one draw call, however many SDL
    // calls it was split into.
    if (texture && isSoftware && areScaledCopiesEnabled && texture->IsSmooth() && DrawQuadsWithScaledCopies(*texture, sdlTexture, uploaded[texture->GetId()].isBlending, vertices, indices)) {
        ++drawCallCount;
        return;
    }
    SDL_RenderGeometry(renderer, sdlTexture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    ++drawCallCount;
}

size_t SdlRenderDevice::GetScaledCopyCount() const
{
    size_t made = 0;
    for (const auto& [key, copy] : scaledCopies)
        made += copy.texture != nullptr;
    return made;
}

// Mixes in every field that equality compares, so the same art at two sizes usually lands in
// different buckets.
size_t SdlRenderDevice::ScaledKeyHash::operator()(const ScaledKey& key) const
{
    size_t hash = std::hash<uint64_t>()(key.textureId);
    for (int part : { key.sourceX, key.sourceY, key.sourceWidth, key.sourceHeight, key.width, key.height })
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

bool SdlRenderDevice::DrawQuadsWithScaledCopies(const Texture& texture, SDL_Texture* sdlTexture, bool isBlending,
                                                std::span<const DeviceVertex> vertices, std::span<const int> indices)
{
    // Only batches of plain quads (four corners from the top left, clockwise; two triangles each):
    // SDL pairs the triangles of such a batch into copies, and splitting it between quads keeps that.
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6)
        return false;
    // The second quad, for example, must have the indices 4, 5, 6, 4, 6, 7. Nothing has been drawn
    // yet, so returning false lets the caller draw the whole batch.
    for (size_t quad = 0; quad * 6 < indices.size(); ++quad) {
        const int base = static_cast<int>(quad * 4);
        const int* at = &indices[quad * 6];
        if (at[0] != base || at[1] != base + 1 || at[2] != base + 2 || at[3] != base || at[4] != base + 2 || at[5] != base + 3)
            return false;
    }
    const glm::ivec2 output = GetPixelSize();
    // Uses the clip as asked for, not cut to the damage, so a quad takes the same path whichever
    // part of the screen is being redrawn.
    const PixelRect visible = currentClip.value_or(PixelRect{ 0, 0, output.x, output.y });
    size_t pendingQuad = 0; // the first quad not yet drawn
    // Draws the waiting quads up to endQuad as one piece of geometry. The vertex pointer moves to
    // the first waiting quad, which is why the indices can start at 0 again.
    auto flush = [&](size_t endQuad) {
        if (endQuad > pendingQuad)
            SDL_RenderGeometry(renderer, sdlTexture, reinterpret_cast<const SDL_Vertex*>(&vertices[pendingQuad * 4]),
                               static_cast<int>((endQuad - pendingQuad) * 4), indices.data(), static_cast<int>((endQuad - pendingQuad) * 6));
    };
    // The batch's indices start at 0, so a run of quads from the start can reuse them.
    const size_t quadCount = vertices.size() / 4;
    for (size_t quad = 0; quad < quadCount; ++quad) {
        const DeviceVertex* corner = &vertices[quad * 4];
        const DeviceVertex& topLeft = corner[0];
        const DeviceVertex& bottomRight = corner[2];
        const bool isUpright = corner[0].y == corner[1].y && corner[1].x == corner[2].x && corner[2].y == corner[3].y && corner[3].x == corner[0].x && topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
        const bool isWhole = std::floor(topLeft.x) == topLeft.x && std::floor(topLeft.y) == topLeft.y && std::floor(bottomRight.x) == bottomRight.x && std::floor(bottomRight.y) == bottomRight.y;
        // A copy takes one colour and one alpha for the whole texture, so a quad with a gradient
        // between its corners stays geometry.
        bool isUniform = true;
        for (int i = 1; i < 4 && isUniform; ++i)
            isUniform = corner[i].r == topLeft.r && corner[i].g == topLeft.g && corner[i].b == topLeft.b && corner[i].a == topLeft.a;
        // Casting a float beyond the int range is undefined, so far-off quads are left to SDL.
        // Below 1e8 the corner differences fit an int as well.
        const bool isInRange = std::abs(topLeft.x) < 1e8f && std::abs(topLeft.y) < 1e8f && std::abs(bottomRight.x) < 1e8f && std::abs(bottomRight.y) < 1e8f;
        if (!isUpright || !isWhole || !isUniform || !isInRange)
            continue;
        // The source rectangle as SDL's software renderer computes it for such a quad.
        const int width = texture.GetWidth(), height = texture.GetHeight();
        const float floatWidth = static_cast<float>(width), floatHeight = static_cast<float>(height);
        // With a texture 256 pixels wide, u from 0.25 to 0.75 gives sourceX 64 and sourceWidth 192
        // - 64 = 128. Drawn 64 pixels wide, it counts as scaled.
        ScaledKey key{ texture.GetId(), static_cast<int>(topLeft.u * floatWidth), static_cast<int>(topLeft.v * floatHeight), 0, 0,
                       static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y) };
        key.sourceWidth = static_cast<int>(bottomRight.u * floatWidth - static_cast<float>(key.sourceX));
        key.sourceHeight = static_cast<int>(bottomRight.v * floatHeight - static_cast<float>(key.sourceY));
        const SDL_Rect target{ static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), key.width, key.height };
        const bool isScaled = key.sourceWidth != key.width || key.sourceHeight != key.height;
        // Drawn whole: a quad cut by the clip or the edge is stretched by SDL for its visible part only.
        const bool isInside = target.x >= visible.x && target.y >= visible.y && target.x + target.w <= visible.x + visible.width && target.y + target.h <= visible.y + visible.height && target.x >= 0 && target.y >= 0 && target.x + target.w <= output.x && target.y + target.h <= output.y;
        // Quads at their own size gain nothing from a copy, and a source rectangle reaching
        // outside the texture, as with repeating coordinates, cannot be stretched from it. Skipped
        // quads stay in the waiting run.
        if (!isScaled || !isInside || key.sourceWidth <= 0 || key.sourceHeight <= 0 || key.sourceX < 0 || key.sourceY < 0 || key.sourceX + key.sourceWidth > width || key.sourceY + key.sourceHeight > height)
            continue;
        SDL_Texture* copy = FindScaledCopy(texture, key, isBlending);
        if (!copy)
            continue;
        // The quads before this one go out first, so overlapping quads keep their order. In a
        // batch of five where only quad 2 has a copy, 0 and 1 are drawn here, then the copy, and 3
        // and 4 by the last flush.
        flush(quad);
        pendingQuad = quad + 1;
        // Quads with the same key share one copy, so the tint and alpha left by the previous one
        // must be overwritten each time.
        SDL_SetTextureColorMod(copy, topLeft.r, topLeft.g, topLeft.b);
        SDL_SetTextureAlphaMod(copy, topLeft.a);
        SDL_RenderCopy(renderer, copy, nullptr, &target);
    }
    flush(quadCount);
    return true;
}

// Returns the copy for this key, or null when the caller should draw the quad as geometry. Each
// call marks the entry as used in this frame, even when it returns null.
SDL_Texture* SdlRenderDevice::FindScaledCopy(const Texture& texture, const ScaledKey& key, bool isBlending)
{
    // Art is kept only once it was drawn at this size in an earlier frame as well: a size that
    // changes every frame (a zoom, a pop) is drawn by SDL as before.
    constexpr int64_t PixelBudget = 16 * 1024 * 1024;
    auto [found, isNew] = scaledCopies.try_emplace(key);
    ScaledCopy& entry = found->second;
    // Read before lastFrame is overwritten. Art first drawn in frame 10 gets null for the rest of
    // that frame, and its copy is made when it is drawn in frame 11.
    const int64_t seenBefore = isNew ? -1 : entry.lastFrame;
    entry.lastFrame = frameNumber;
    if (isNew)
        entry.source = texture.weak_from_this();
    if (!entry.texture) {
        if (seenBefore < 0 || seenBefore == frameNumber || scaledCopyPixels + int64_t(key.width) * key.height > PixelBudget)
            return nullptr;
        // The same pixels SDL stretches from: the texture in the renderer's format, as uploaded.
        SDL_Surface* source = SDL_ConvertSurfaceFormat(texture.GetSurface(), uploadFormat, 0);
        SDL_Surface* scaled = source ? SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, uploadFormat) : nullptr;
        const SDL_Rect part{ key.sourceX, key.sourceY, key.sourceWidth, key.sourceHeight };
        // If any step fails, the entry stays without a texture and the quad is drawn as geometry;
        // a later frame tries again.
        if (scaled && SDL_SoftStretchLinear(source, &part, scaled, nullptr) == 0)
            entry.texture = SDL_CreateTextureFromSurface(renderer, scaled);
        SDL_FreeSurface(scaled);
        SDL_FreeSurface(source);
        if (!entry.texture)
            return nullptr;
        scaledCopyPixels += int64_t(key.width) * key.height;
        // The opposite value makes the comparison below differ, so a new copy always gets its
        // blend mode set.
        entry.isBlending = !isBlending; // set just below
    }
    if (entry.isBlending != isBlending) {
        SDL_SetTextureBlendMode(entry.texture, isBlending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        entry.isBlending = isBlending;
    }
    return entry.texture;
}

void SdlRenderDevice::Present() { SDL_RenderPresent(renderer); }

// Returns the new layer's id, or 0 when none could be made. Ids start at 1 because 0 stands for
// the output. No layer may be the target at this point, as GetPixelSize would then give that
// layer's size.
int SdlRenderDevice::CreateLayer()
{
    if (drawTarget != 0 || !SDL_RenderTargetSupported(renderer))
        return 0;
    const glm::ivec2 size = GetPixelSize();
    // The output's own format, so that drawing into the layer blends exactly as drawing onto the
    // output does and copying it back is a plain copy of pixels.
    SDL_Texture* layer = SDL_CreateTexture(renderer, uploadFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!layer) {
        Log::Warning(std::string("No offscreen layer: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(layer, SDL_ScaleModeNearest);
    const int id = nextLayerId++;
    layers[id] = layer;
    return id;
}

// Switching drops the caller's clip, so it has to be set again afterwards; asking for the current
// target changes nothing. An unknown layer returns false and leaves the target as it was.
bool SdlRenderDevice::SetDrawTarget(int layer)
{
    SDL_Texture* target = nullptr;
    if (layer != 0) {
        const auto found = layers.find(layer);
        if (found == layers.end())
            return false;
        target = found->second;
    }
    if (layer == drawTarget)
        return true;
    // SDL keeps the output's clip aside while a texture is the target; none on either side keeps
    // the remembered clip true. The damage only limits drawing on the output.
    currentClip = std::nullopt;
    appliedClip = std::nullopt;
    SDL_RenderSetClipRect(renderer, nullptr);
    const bool isSet = SDL_SetRenderTarget(renderer, target) == 0;
    if (!isSet) {
        Log::Warning(std::string("Drawing offscreen failed: ") + SDL_GetError());
        // After a failure drawing goes to the output, and false tells the caller that it is not
        // going into the layer.
        SDL_SetRenderTarget(renderer, nullptr);
    }
    drawTarget = isSet ? layer : 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    // Back on the output this puts the damage limit in place again; on a layer it leaves no clip.
    ApplyClip();
    return isSet || layer == 0;
}

// Copies the area to the same position on the current target, ignoring the caller's clip; on the
// output the damage still limits it. An unknown layer or empty area does nothing.
void SdlRenderDevice::CopyLayer(int layer, const PixelRect& area)
{
    const auto found = layers.find(layer);
    if (found == layers.end() || area.width <= 0 || area.height <= 0)
        return;
    const std::optional<PixelRect> previousClip = currentClip;
    SetClip(std::nullopt);
    const SDL_Rect rect{ area.x, area.y, area.width, area.height };
    SDL_RenderCopy(renderer, found->second, &rect, &rect);
    ++drawCallCount;
    SetClip(previousClip);
}

void SdlRenderDevice::ReleaseLayer(int layer)
{
    const auto found = layers.find(layer);
    if (found == layers.end())
        return;
    // SetDrawTarget leaves the map of layers alone, so the iterator is still valid below.
    if (drawTarget == layer)
        SetDrawTarget(0);
    SDL_DestroyTexture(found->second);
    layers.erase(found);
}

// Reads back the current draw target, so while a layer is set the result shows that layer. Returns
// null when the surface or the read fails.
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
        // Rows are pitch bytes apart, which can be more than four times the width. RGBA32 means
        // the byte order R, G, B, A on every platform, so alpha is byte 3 of each pixel.
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            row[x * 4 + 3] = 255;
    }
    return Texture::FromSurface(surface, "frame");
}

} // namespace Engine
