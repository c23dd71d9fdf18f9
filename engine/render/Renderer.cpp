#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

Renderer* currentRenderer = nullptr;

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
// SDL takes texture coordinates from 0 to 1 only.
float ClampUv(float value) { return std::clamp(value, 0.0f, 1.0f); }

PixelRect ToPixelRect(const Rect& rect, const glm::vec2& scale)
{
    // Rounds the edges, not the size, so rectangles that share an edge stay joined. At scale 1.5,
    // the spans 1 to 2 and 2 to 3 become 2 to 3 and 3 to 5: uneven widths, but no gap or overlap.
    const int x0 = static_cast<int>(std::floor(rect.x * scale.x + 0.5f));
    const int y0 = static_cast<int>(std::floor(rect.y * scale.y + 0.5f));
    const int x1 = static_cast<int>(std::floor(rect.XMax() * scale.x + 0.5f));
    const int y1 = static_cast<int>(std::floor(rect.YMax() * scale.y + 0.5f));
    return { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
}

// Cuts an axis-aligned quad (corners top left, top right, bottom right, bottom left, in device
// pixels; mirrored quads included) to the clip, moving the texture coordinates with its edges.
void ClipUpright(glm::vec2 (&points)[4], float (&us)[2], float (&vs)[2], const PixelRect& clip)
{
    const auto cut = [](float& start, float& end, float& startCoordinate, float& endCoordinate, float low, float high) {
        const float from = start, to = end, fromCoordinate = startCoordinate, toCoordinate = endCoordinate;
        if (from == to)
            return;
        const auto coordinateAt = [&](float position) {
            return fromCoordinate + (position - from) / (to - from) * (toCoordinate - fromCoordinate);
        };
        const float clampedStart = std::clamp(from, low, high), clampedEnd = std::clamp(to, low, high);
        if (clampedStart != from) {
            start = clampedStart;
            startCoordinate = coordinateAt(clampedStart);
        }
        if (clampedEnd != to) {
            end = clampedEnd;
            endCoordinate = coordinateAt(clampedEnd);
        }
    };
    float left = points[0].x, right = points[1].x, top = points[0].y, bottom = points[3].y;
    cut(left, right, us[0], us[1], static_cast<float>(clip.x), static_cast<float>(clip.x + clip.width));
    cut(top, bottom, vs[0], vs[1], static_cast<float>(clip.y), static_cast<float>(clip.y + clip.height));
    points[0] = { left, top };
    points[1] = { right, top };
    points[2] = { right, bottom };
    points[3] = { left, bottom };
}

} // namespace

Renderer::Renderer(RenderDevice& device) : device(device)
{
    assert(!currentRenderer && "only one renderer at a time");
    currentRenderer = this;
}

Renderer::~Renderer()
{
    Detach();
    ReleaseBackdrops(false);
    currentRenderer = nullptr;
}

void Renderer::ForgetBackdrops()
{
    snapshot.Reset();
    for (BackdropCache& backdrop : backdrops)
        backdrop.isPictureCurrent = false;
}

void Renderer::SetBackdropCacheEnabled(bool enabled)
{
    isBackdropCacheEnabled = enabled;
    if (!enabled)
        ReleaseBackdrops(false);
    snapshot.Reset();
}

void Renderer::ReleaseBackdrops(bool onlyUnused)
{
    for (auto it = backdrops.begin(); it != backdrops.end();) {
        if (onlyUnused && it->lastDrawnFrame == drawnFrameCount) {
            ++it;
            continue;
        }
        if (it->layer)
            device.ReleaseLayer(it->layer);
        it = backdrops.erase(it);
    }
}

Renderer* Renderer::FindCurrent() { return currentRenderer; }

void Renderer::Attach(Runtime& newRuntime)
{
    Detach();
    runtime = &newRuntime;
    renderHandler = runtime->AddPhaseHandler(FramePhase::Render, [this] { RenderFrame(); });
}

void Renderer::Detach()
{
    // The runtime may be gone already at shutdown: the subscription then has nothing to remove.
    renderHandler.Reset();
    runtime = nullptr;
}

bool Renderer::RenderFrame()
{
    CollectItems();
    const std::vector<Camera*> cameras = Camera::GetAllCameras();
    const FrameSnapshot::View view = GetView();
    wasLastFrameDrawn = !snapshot.Matches(drawList, cameras, view);
    if (!wasLastFrameDrawn)
        return false;
    // Where the device still shows the last frame, only what changed is drawn again.
    const bool isPartial = isPartialRedrawEnabled && device.KeepsFrame() && snapshot.HasSameView(cameras, view) &&
                           FindDamage(cameras, damageAreas);
    if (isPartial && damageAreas.empty()) {
        // What changed shows nowhere (it lies outside every view).
        snapshot.Store(drawList, cameras, view);
        wasLastFrameDrawn = false;
        return false;
    }
    DrawCollected(cameras, isPartial ? std::span<const PixelRect>(damageAreas) : std::span<const PixelRect>());
    if (isPartial)
        device.PresentAreas(damageAreas);
    else
        device.Present();
    snapshot.Store(drawList, cameras, view);
    ++presentedFrameCount;
    return true;
}

void Renderer::SetPartialRedrawEnabled(bool enabled)
{
    isPartialRedrawEnabled = enabled;
    snapshot.Reset();
}

template <class Filter, class Visit>
void Renderer::ForEachPlace(const DrawItem& item, const std::vector<MeshVertex>& vertices, Filter filter, Visit place) const
{
    const glm::vec2 pixelScale = glm::vec2(device.GetPixelSize()) / Screen::GetSize();
    for (const DrawPlace& where : places) {
        if (where.camera) {
            if (item.space != DrawSpace::World || (item.camera ? item.camera != where.camera : !where.camera->SeesLayer(item.layer)))
                continue;
        } else if (item.space != DrawSpace::Overlay) {
            continue;
        }
        if (!filter(where.toDevice))
            continue;
        Rect bounds = DeviceBounds(item, where.toDevice, vertices);
        Rect limit = where.viewport;
        if (item.hasClip) {
            const PixelRect clip = ToPixelRect(item.clip, pixelScale);
            limit = Rect::FromMinMax(glm::max(limit.Min(), glm::vec2(clip.x, clip.y)),
                                     glm::min(limit.Max(), glm::vec2(clip.x + clip.width, clip.y + clip.height)));
        }
        const glm::vec2 low = glm::max(bounds.Min(), limit.Min()), high = glm::min(bounds.Max(), limit.Max());
        if (low.x >= high.x || low.y >= high.y)
            continue;
        bounds = Rect::FromMinMax(low, high);
        place(bounds, where.toDevice);
    }
}

bool Renderer::FindDamage(const std::vector<Camera*>& cameras, std::vector<PixelRect>& areas)
{
    areas.clear();
    const glm::vec2 pixelSize = glm::vec2(device.GetPixelSize());
    const glm::vec2 pixelScale = pixelSize / Screen::GetSize();
    places.clear();
    for (const Camera* camera : cameras) {
        const PixelRect viewport = ToPixelRect(camera->GetPixelRect(), pixelScale);
        if (viewport.width > 0 && viewport.height > 0)
            places.push_back({ camera, glm::scale(glm::mat4(1.0f), glm::vec3(pixelScale, 1.0f)) * camera->GetWorldToScreenMatrix(),
                               Rect{ static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                                     static_cast<float>(viewport.width), static_cast<float>(viewport.height) } });
    }
    places.push_back({ nullptr, OverlayToDevice(pixelScale), Rect{ 0.0f, 0.0f, pixelSize.x, pixelSize.y } });

    // Every place where a changed item is now or was, gathered into a few areas: neighbours are
    // drawn as one, and when there are too many the two that join at the least cost are joined.
    constexpr size_t MaxAreas = 4;
    constexpr float Near = 8.0f;
    std::vector<Rect>& parts = damageParts;
    parts.clear();
    const auto touch = [&](const Rect& a, const Rect& b) {
        return a.x - Near < b.XMax() && b.x - Near < a.XMax() && a.y - Near < b.YMax() && b.y - Near < a.YMax();
    };
    const auto join = [](const Rect& a, const Rect& b) { return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); };
    const auto add = [&](const Rect& bounds, const glm::mat4&) {
        for (Rect& part : parts)
            if (touch(part, bounds)) {
                part = join(part, bounds);
                return;
            }
        parts.push_back(bounds);
    };
    snapshot.FindChangedItems(drawList, changedNow, changedBefore);
    const auto everywhere = [](const glm::mat4&) { return true; };
    for (int index : changedNow)
        ForEachPlace(drawList.GetItems()[static_cast<size_t>(index)], drawList.GetVertices(), everywhere, add);
    for (int index : changedBefore)
        ForEachPlace(snapshot.GetItems()[static_cast<size_t>(index)], snapshot.GetVertices(), everywhere, add);
    if (parts.empty())
        return true; // nothing that changed shows
    const auto joinTouching = [&] {
        bool hasJoined = false;
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size();) {
                if (touch(parts[a], parts[b])) {
                    parts[a] = join(parts[a], parts[b]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
                    hasJoined = true;
                    b = a + 1;
                } else {
                    ++b;
                }
            }
        while (parts.size() > MaxAreas) {
            size_t bestA = 0, bestB = 1;
            float bestGrowth = std::numeric_limits<float>::max();
            for (size_t a = 0; a < parts.size(); ++a)
                for (size_t b = a + 1; b < parts.size(); ++b) {
                    const Rect joined = join(parts[a], parts[b]);
                    const float growth = joined.width * joined.height - parts[a].width * parts[a].height - parts[b].width * parts[b].height;
                    if (growth < bestGrowth) {
                        bestGrowth = growth;
                        bestA = a;
                        bestB = b;
                    }
                }
            parts[bestA] = join(parts[bestA], parts[bestB]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
            hasJoined = true;
        }
        return hasJoined;
    };

    // A stretched picture that an area cuts is taken into it whole; that may reach others or join
    // areas, so again until nothing grows.
    const auto& items = drawList.GetItems();
    bool hasChanged = true;
    for (int pass = 0; hasChanged; ++pass) {
        if (pass == 6)
            return false;
        hasChanged = joinTouching();
        for (const DrawItem& item : items) {
            if (!item.texture || item.IsMesh() || item.texture->IsUniform())
                continue;
            const float sourceWidth = std::abs(item.uv.width) * static_cast<float>(item.texture->GetWidth());
            const float sourceHeight = std::abs(item.uv.height) * static_cast<float>(item.texture->GetHeight());
            // Only stretched upright pictures (the rest is drawn the same whatever cuts it).
            const auto isStretched = [&](const glm::mat4& toDevice) {
                const glm::vec2 alongX = glm::vec2(toDevice * item.matrix[0]), alongY = glm::vec2(toDevice * item.matrix[1]);
                const bool isUpright = std::abs(alongX.y) < 1e-4f && std::abs(alongY.x) < 1e-4f;
                const float width = std::abs(item.rect.width * alongX.x), height = std::abs(item.rect.height * alongY.y);
                return isUpright && (std::abs(width - sourceWidth) >= 0.5f || std::abs(height - sourceHeight) >= 0.5f);
            };
            ForEachPlace(item, drawList.GetVertices(), isStretched, [&](const Rect& bounds, const glm::mat4&) {
                for (Rect& part : parts) {
                    const bool isInside = bounds.x >= part.x && bounds.y >= part.y && bounds.XMax() <= part.XMax() && bounds.YMax() <= part.YMax();
                    const bool isOutside = bounds.XMax() <= part.x || bounds.x >= part.XMax() || bounds.YMax() <= part.y || bounds.y >= part.YMax();
                    if (!isInside && !isOutside) {
                        part = join(part, bounds);
                        hasChanged = true;
                    }
                }
            });
        }
    }
    const glm::ivec2 size = device.GetPixelSize();
    int64_t pixels = 0;
    for (const Rect& part : parts) {
        const int x0 = std::max(0, static_cast<int>(std::floor(part.x))), y0 = std::max(0, static_cast<int>(std::floor(part.y)));
        const int x1 = std::min(size.x, static_cast<int>(std::ceil(part.XMax()))), y1 = std::min(size.y, static_cast<int>(std::ceil(part.YMax())));
        if (x1 <= x0 || y1 <= y0)
            continue;
        areas.push_back({ x0, y0, x1 - x0, y1 - y0 });
        pixels += static_cast<int64_t>(x1 - x0) * (y1 - y0);
    }
    // Most of the output: drawing it all costs no more and shows in one go.
    return pixels * 2 <= static_cast<int64_t>(size.x) * size.y;
}

FrameSnapshot::View Renderer::GetView() const { return { Screen::GetSize(), device.GetPixelSize(), backgroundColor }; }

std::shared_ptr<Texture> Renderer::CaptureFrame()
{
    DrawFrame();
    // What the device holds now is this frame; unless it is the one on the screen, the next frame
    // is drawn whole.
    if (!snapshot.Matches(drawList, Camera::GetAllCameras(), GetView()))
        snapshot.Reset();
    return device.CaptureFrame();
}

bool Renderer::SaveScreenshot(const std::string& path)
{
    const std::shared_ptr<Texture> frame = CaptureFrame();
    if (!frame) {
        Log::Error("Screenshot not taken: this display draws nothing (" + path + ")");
        return false;
    }
    return frame->SavePng(path);
}

void Renderer::CollectItems()
{
    drawList.Clear();
    // A drawable may register or unregister others while collecting (a canvas building its children);
    // walk a snapshot so the list can change underneath.
    const std::vector<Drawable*> drawables = Drawable::GetRegistered();
    // When every drawable keeps to one space, the overlay is collected first: behind a screen that
    // covers it all, the world's drawables are not asked at all, so the map's art is not even made
    // (in the consent gate and the title). Items of one space keep their order among themselves,
    // which is all that sorting looks at; a drawable that may use both spaces keeps the plain walk.
    const bool isEachInOneSpace = std::all_of(drawables.begin(), drawables.end(),
                                              [](const Drawable* drawable) { return drawable->GetOnlyDrawSpace().has_value(); });
    if (!isEachInOneSpace) {
        for (Drawable* drawable : drawables)
            drawable->CollectDraws(drawList);
        return;
    }
    for (Drawable* drawable : drawables)
        if (drawable->GetOnlyDrawSpace() == DrawSpace::Overlay)
            drawable->CollectDraws(drawList);
    if (FindScreenCover())
        return;
    // Walked afresh: the overlay's drawables may have let some of the world's go meanwhile.
    const std::vector<Drawable*> worldDrawables = Drawable::GetRegistered();
    for (Drawable* drawable : worldDrawables)
        if (drawable->GetOnlyDrawSpace() == DrawSpace::World)
            drawable->CollectDraws(drawList);
}

bool Renderer::FindScreenCover()
{
    SortOverlay();
    const glm::mat4 overlayToDevice = OverlayToDevice(glm::vec2(device.GetPixelSize()) / Screen::GetSize());
    const auto cover = std::find_if(orderScratch.rbegin(), orderScratch.rend(), [&](int index) {
        return CoversTheScreen(drawList.GetItems()[static_cast<size_t>(index)], overlayToDevice);
    });
    overlayScratch.clear();
    if (cover == orderScratch.rend()) {
        overlayScratch = orderScratch;
        return false;
    }
    overlayScratch.assign(cover.base() - 1, orderScratch.end());
    return true;
}

void Renderer::DrawFrame()
{
    CollectItems();
    DrawCollected(Camera::GetAllCameras(), {});
}

void Renderer::DrawCollected(const std::vector<Camera*>& cameras, std::span<const PixelRect> areas)
{
    stats = {};
    ++drawnFrameCount;
    device.BeginFrame();
    const glm::ivec2 size = device.GetPixelSize();
    stats.isPartial = !areas.empty();
    if (areas.empty()) {
        stats.redrawnPixels = static_cast<int64_t>(size.x) * size.y;
        DrawCollectedItems(cameras);
    }
    // Each area is a frame of its own on the device, kept to that area.
    for (const PixelRect& area : areas) {
        device.SetDamage(area);
        cullArea = area;
        stats.redrawnPixels += static_cast<int64_t>(area.width) * area.height;
        DrawCollectedItems(cameras);
    }
    device.SetDamage(std::nullopt);
    cullArea.reset();
    // Cameras that did not draw this frame forget their order.
    std::erase_if(cameraOrders, [&](const CameraOrder& entry) { return entry.frame != drawnFrameCount; });
}

void Renderer::DrawCollectedItems(const std::vector<Camera*>& cameras)
{
    const glm::vec2 pixelSize = glm::vec2(device.GetPixelSize());
    const glm::vec2 pixelScale = pixelSize / Screen::GetSize();
    device.SetClip(std::nullopt);
    // A screen with a backdrop of its own over the whole screen (the consent gate and the title, in
    // front of the village map) hides everything drawn before it: the cameras and the overlay items
    // sorted below it are not drawn at all.
    if (FindScreenCover()) {
        DrawOverlay(pixelScale);
        stats.drawCalls = device.GetDrawCallCount();
        ReleaseBackdrops(true);
        return;
    }
    // The screen needs its own clear only where no camera clears it first.
    const bool isCoveredByFirstCamera = !cameras.empty() && cameras.front()->GetClearFlags() == CameraClearFlags::SolidColor &&
                                        cameras.front()->GetPixelRect() == Rect{ 0.0f, 0.0f, Screen::GetSize().x, Screen::GetSize().y };
    if (!isCoveredByFirstCamera)
        device.Clear(backgroundColor, std::nullopt);
    for (Camera* camera : cameras)
        DrawCamera(*camera, pixelScale);
    DrawOverlay(pixelScale);
    stats.drawCalls = device.GetDrawCallCount();
    // Cameras gone (or without a backdrop any more) let their pictures go.
    ReleaseBackdrops(true);
}

void Renderer::DrawCamera(const Camera& camera, const glm::vec2& pixelScale)
{
    const PixelRect viewport = ToPixelRect(camera.GetPixelRect(), pixelScale);
    if (viewport.width <= 0 || viewport.height <= 0)
        return;
    ++stats.cameras;

    cameraViewport = viewport;
    const glm::mat4 toDevice =
        glm::scale(glm::mat4(1.0f), glm::vec3(pixelScale, 1.0f)) * camera.GetWorldToScreenMatrix();
    // Sorted once a frame, however many areas of it are drawn.
    auto found = std::find_if(cameraOrders.begin(), cameraOrders.end(),
                              [&](const CameraOrder& entry) { return entry.camera == camera.GetId(); });
    if (found == cameraOrders.end()) {
        cameraOrders.emplace_back();
        found = cameraOrders.end() - 1;
        found->camera = camera.GetId();
    }
    CameraOrder& sorted = *found;
    if (sorted.frame != drawnFrameCount) {
        sorted.frame = drawnFrameCount;
        SortForCamera(camera, toDevice, sorted);
    }
    if (!sorted.backdrop.empty() && DrawBackdrop(camera, viewport, toDevice, sorted.backdrop)) {
        DrawSorted(sorted.rest, toDevice);
        return;
    }
    if (camera.GetClearFlags() == CameraClearFlags::SolidColor)
        device.Clear(camera.GetBackgroundColor(), viewport);
    DrawSorted(sorted.order, toDevice);
}

void Renderer::SortForCamera(const Camera& camera, const glm::mat4& toDevice, CameraOrder& sorted)
{
    const glm::mat4 view = camera.GetViewMatrix();
    const auto& items = drawList.GetItems();
    sortScratch.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.space != DrawSpace::World)
            continue;
        if (item.camera ? item.camera != &camera : !camera.SeesLayer(item.layer))
            continue;
        const float depth = view[0][2] * item.sortPoint.x + view[1][2] * item.sortPoint.y + view[2][2] * item.sortPoint.z + view[3][2];
        sortScratch.push_back({ item.sortingOrder, depth, static_cast<int>(i) });
    }
    // Far to near within an order, so nearer items cover farther ones; submission order breaks ties.
    std::sort(sortScratch.begin(), sortScratch.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.index < b.index;
    });
    sorted.order.clear();
    for (const SortEntry& entry : sortScratch)
        sorted.order.push_back(entry.index);

    // The backdrop: the clear and the backdrop items that can be drawn before everything else,
    // kept in a picture when the camera paints its whole viewport itself (a camera drawing over
    // others has nothing of its own to keep). A backdrop item may go ahead of items sorted before it
    // that it does not touch on the screen, as drawing the two in either order gives the same
    // pixels (the board's tiles and the controls beside the board); the first one that touches an
    // item it would pass ends the backdrop, and it and all later ones are drawn in their place.
    sorted.backdrop.clear();
    sorted.rest.clear();
    passedBounds.clear();
    bool isBackdropOpen = isBackdropCacheEnabled && camera.GetClearFlags() == CameraClearFlags::SolidColor;
    for (int index : sorted.order) {
        const DrawItem& item = items[static_cast<size_t>(index)];
        if (!isBackdropOpen) {
            sorted.rest.push_back(index);
            continue;
        }
        if (item.isBackdrop && passedBounds.empty()) {
            sorted.backdrop.push_back(index);
            continue;
        }
        const Rect bounds = DeviceBounds(item, toDevice);
        if (item.isBackdrop && std::none_of(passedBounds.begin(), passedBounds.end(),
                                            [&](const Rect& passed) { return passed.Overlaps(bounds); })) {
            sorted.backdrop.push_back(index);
            continue;
        }
        isBackdropOpen = !item.isBackdrop;
        passedBounds.push_back(bounds);
        sorted.rest.push_back(index);
    }
}

Rect Renderer::DeviceBounds(const DrawItem& item, const glm::mat4& toDevice) const
{
    return DeviceBounds(item, toDevice, drawList.GetVertices());
}

Rect Renderer::DeviceBounds(const DrawItem& item, const glm::mat4& toDevice, const std::vector<MeshVertex>& vertices)
{
    // Local frames are flat (z = 0) and the views orthographic: where a local point lands on the
    // device is its x and y along two device directions from a device origin.
    const glm::vec2 alongX = glm::vec2(toDevice * item.matrix[0]), alongY = glm::vec2(toDevice * item.matrix[1]);
    const glm::vec2 origin = glm::vec2(toDevice * item.matrix[3]);
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto add = [&](const glm::vec2& local) {
        const glm::vec2 point = origin + alongX * local.x + alongY * local.y;
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    if (item.IsMesh()) {
        for (int v = 0; v < item.vertexCount; ++v)
            add(vertices[static_cast<size_t>(item.firstVertex + v)].position);
    } else {
        add({ item.rect.x, item.rect.y });
        add({ item.rect.XMax(), item.rect.y });
        add({ item.rect.x, item.rect.YMax() });
        add({ item.rect.XMax(), item.rect.YMax() });
    }
    if (low.x > high.x)
        return {};
    // A pixel more on every side: whatever a quad's edge touches, rounded or filtered, is inside.
    return Rect::FromMinMax(low - 1.0f, high + 1.0f);
}

bool Renderer::DrawBackdrop(const Camera& camera, const PixelRect& viewport, const glm::mat4& toDevice,
                            std::span<const int> backdrop)
{
    const BackdropCache::View view{ camera.GetId(), viewport, toDevice, camera.GetBackgroundColor(), device.GetPixelSize() };
    auto found = std::find_if(backdrops.begin(), backdrops.end(),
                              [&](const BackdropCache& cache) { return cache.GetView().camera == view.camera; });
    if (found == backdrops.end()) {
        backdrops.emplace_back();
        found = backdrops.end() - 1;
    }
    BackdropCache& cache = *found;
    cache.lastDrawnFrame = drawnFrameCount;
    if (!cache.Matches(view, drawList, backdrop)) {
        // Changed since the last frame: drawn directly until it stays the same for a frame.
        if (cache.layer && cache.GetView().pixelSize != view.pixelSize) {
            device.ReleaseLayer(cache.layer);
            cache.layer = 0;
        }
        cache.Store(view, drawList, backdrop);
        return false;
    }
    if (!cache.isPictureCurrent) {
        if (!cache.layer && !isLayerRefused) {
            cache.layer = device.CreateLayer();
            isLayerRefused = cache.layer == 0; // asked once: the device keeps no pictures
        }
        if (!cache.layer || !device.SetDrawTarget(cache.layer))
            return false;
        device.Clear(camera.GetBackgroundColor(), viewport);
        // The picture is always drawn whole, whatever part of the output this frame draws.
        const std::optional<PixelRect> cull = cullArea;
        cullArea.reset();
        DrawSorted(backdrop, toDevice);
        cullArea = cull;
        device.SetDrawTarget(0);
        cache.isPictureCurrent = true;
        ++stats.backdropsRedrawn;
    }
    device.CopyLayer(cache.layer, viewport);
    stats.backdropItems += static_cast<int>(backdrop.size());
    return true;
}

void Renderer::SortOverlay()
{
    const auto& items = drawList.GetItems();
    sortScratch.clear();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].space == DrawSpace::Overlay)
            sortScratch.push_back({ items[i].sortingOrder, 0.0f, static_cast<int>(i) });
    std::stable_sort(sortScratch.begin(), sortScratch.end(),
                     [](const SortEntry& a, const SortEntry& b) { return a.order < b.order; });
    orderScratch.clear();
    for (const SortEntry& entry : sortScratch)
        orderScratch.push_back(entry.index);
}

glm::mat4 Renderer::OverlayToDevice(const glm::vec2& pixelScale)
{
    // Overlay space is y up from the bottom of the screen; the device is y down.
    const float height = Screen::GetSize().y * pixelScale.y;
    return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, height, 0.0f)), glm::vec3(pixelScale.x, -pixelScale.y, 1.0f));
}

bool Renderer::CoversTheScreen(const DrawItem& item, const glm::mat4& toDevice) const
{
    // Every pixel it touches ends up its own colour: an opaque picture (or plain colour) at full
    // opacity, unclipped, as an upright quad whose corners land on or beyond the screen's (the
    // drawing rounds upright quads to whole pixels, see DrawSorted).
    if (item.IsMesh() || item.hasClip || ToByte(item.color.a) != 255)
        return false;
    const glm::mat4 matrix = toDevice * item.matrix;
    const glm::vec2 topLeft = glm::round(glm::vec2(matrix * glm::vec4(item.rect.x, item.rect.YMax(), 0.0f, 1.0f)));
    const glm::vec2 topRight = glm::round(glm::vec2(matrix * glm::vec4(item.rect.XMax(), item.rect.YMax(), 0.0f, 1.0f)));
    const glm::vec2 bottomRight = glm::round(glm::vec2(matrix * glm::vec4(item.rect.XMax(), item.rect.y, 0.0f, 1.0f)));
    const glm::vec2 bottomLeft = glm::round(glm::vec2(matrix * glm::vec4(item.rect.x, item.rect.y, 0.0f, 1.0f)));
    if (topLeft.y != topRight.y || topRight.x != bottomRight.x || bottomRight.y != bottomLeft.y || bottomLeft.x != topLeft.x)
        return false;
    const glm::vec2 low = glm::min(topLeft, bottomRight), high = glm::max(topLeft, bottomRight);
    const glm::vec2 pixels = glm::vec2(device.GetPixelSize());
    // Last, as it makes a picture's pixels if they are not made yet.
    return low.x <= 0.0f && low.y <= 0.0f && high.x >= pixels.x && high.y >= pixels.y &&
           (!item.texture || item.texture->IsOpaque());
}

void Renderer::DrawOverlay(const glm::vec2& pixelScale)
{
    if (overlayScratch.empty())
        return;
    const glm::vec2 pixelSize = Screen::GetSize() * pixelScale;
    cameraViewport = PixelRect{ 0, 0, static_cast<int>(std::lround(pixelSize.x)), static_cast<int>(std::lround(pixelSize.y)) };
    DrawSorted(overlayScratch, OverlayToDevice(pixelScale));
}

void Renderer::DrawSorted(std::span<const int> order, const glm::mat4& toDevice)
{
    const auto& items = drawList.GetItems();
    const auto& meshVertices = drawList.GetVertices();
    const auto& meshIndices = drawList.GetIndices();
    const glm::vec2 pixelScale = glm::vec2(device.GetPixelSize()) / Screen::GetSize();
    const PixelRect viewport = *cameraViewport;
    batchTexture = nullptr;
    batchHasClip = false;
    batchVertices.clear();
    batchIndices.clear();

    for (int index : order) {
        const DrawItem& item = items[static_cast<size_t>(index)];
        const glm::mat4 matrix = toDevice * item.matrix;
        PixelRect clip = viewport;
        if (item.hasClip) {
            clip = Intersect(viewport, ToPixelRect(item.clip, pixelScale));
            if (clip.width <= 0 || clip.height <= 0)
                continue;
        }
        const Texture* texture = item.texture;
        if (texture != batchTexture || clip != batchClip || !batchHasClip) {
            FlushBatch();
            batchTexture = texture;
            batchClip = clip;
            batchHasClip = true;
        }
        const int base = static_cast<int>(batchVertices.size());
        if (item.IsMesh()) {
            for (int v = 0; v < item.vertexCount; ++v) {
                const MeshVertex& source = meshVertices[static_cast<size_t>(item.firstVertex + v)];
                const glm::vec4 position = matrix * glm::vec4(source.position, 0.0f, 1.0f);
                batchVertices.push_back({ position.x, position.y, ToByte(source.color.r * item.color.r),
                                          ToByte(source.color.g * item.color.g), ToByte(source.color.b * item.color.b),
                                          ToByte(source.color.a * item.color.a), ClampUv(source.uv.x), ClampUv(source.uv.y) });
            }
            for (int i = 0; i < item.indexCount; ++i)
                batchIndices.push_back(base + static_cast<int>(meshIndices[static_cast<size_t>(item.firstIndex + i)]));
            stats.triangles += item.indexCount / 3;
            ++stats.items;
            continue;
        }

        const Rect& rect = item.rect;
        // Corners from the top left, clockwise as seen on the screen. SDL's software renderer turns a
        // pair of triangles that forms an axis-aligned rectangle into a plain copy; that shortcut only
        // stays a straight copy (not a flipped, rotated one) when the first corner of the pair is
        // the top left with the smallest texture coordinates.
        const glm::vec4 corners[4] = {
            matrix * glm::vec4(rect.x, rect.YMax(), 0.0f, 1.0f),      // top left
            matrix * glm::vec4(rect.XMax(), rect.YMax(), 0.0f, 1.0f), // top right
            matrix * glm::vec4(rect.XMax(), rect.y, 0.0f, 1.0f),      // bottom right
            matrix * glm::vec4(rect.x, rect.y, 0.0f, 1.0f),           // bottom left
        };
        // Quads wholly outside the clip are skipped before they cost the device anything.
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const glm::vec4& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        const float clipMinX = static_cast<float>(clip.x), clipMaxX = static_cast<float>(clip.x + clip.width);
        const float clipMinY = static_cast<float>(clip.y), clipMaxY = static_cast<float>(clip.y + clip.height);
        if (maxX <= clipMinX || minX >= clipMaxX || maxY <= clipMinY || minY >= clipMaxY)
            continue;
        // So are quads outside the part of the frame drawn anew (they are not cut to it, though:
        // the device's clip does that, so a stretched picture keeps its whole stretch).
        if (cullArea && (maxX <= static_cast<float>(cullArea->x) || minX >= static_cast<float>(cullArea->x + cullArea->width) ||
                         maxY <= static_cast<float>(cullArea->y) || minY >= static_cast<float>(cullArea->y + cullArea->height)))
            continue;
        const uint8_t r = ToByte(item.color.r), g = ToByte(item.color.g), b = ToByte(item.color.b), a = ToByte(item.color.a);
        if (a == 0)
            continue;
        const Rect& uv = item.uv;
        const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
        glm::vec2 points[4] = { corners[0], corners[1], corners[2], corners[3] };
        // An upright quad lands on whole pixels: art drawn at its own size is copied pixel for pixel
        // (no resampling blur), and a width of 119.9999 never sends the software renderer into its
        // slow stretching path for what is really a plain copy.
        constexpr float Tolerance = 1e-3f;
        const bool isUpright = std::abs(points[0].y - points[1].y) < Tolerance && std::abs(points[1].x - points[2].x) < Tolerance &&
                               std::abs(points[2].y - points[3].y) < Tolerance && std::abs(points[3].x - points[0].x) < Tolerance;
        float us[2] = { u0, u1 }, vs[2] = { v0, v1 };
        if (isUpright) {
            for (glm::vec2& point : points)
                point = glm::round(point);
            // Only the part inside the clip goes to the device. SDL's software renderer stretches a
            // scaled copy that reaches past the target's edge into a temporary surface of the whole
            // quad's size first: a map-sized sprite seen up close would cost gigabytes.
            ClipUpright(points, us, vs, clip);
        }
        // Texture coordinates worked out from rectangles (a trimmed emoji fitted into a box) can miss
        // 0 or 1 by a rounding error; SDL refuses the whole batch over one coordinate outside 0..1,
        // and the art would silently not show.
        for (float* coordinate : { &us[0], &us[1], &vs[0], &vs[1] })
            *coordinate = ClampUv(*coordinate);
        batchVertices.push_back({ points[0].x, points[0].y, r, g, b, a, us[0], vs[0] });
        batchVertices.push_back({ points[1].x, points[1].y, r, g, b, a, us[1], vs[0] });
        batchVertices.push_back({ points[2].x, points[2].y, r, g, b, a, us[1], vs[1] });
        batchVertices.push_back({ points[3].x, points[3].y, r, g, b, a, us[0], vs[1] });
        const int quad[6] = { base + 0, base + 1, base + 2, base + 0, base + 2, base + 3 };
        batchIndices.insert(batchIndices.end(), quad, quad + 6);
        stats.triangles += 2;
        ++stats.items;
    }
    FlushBatch();
}

void Renderer::FlushBatch()
{
    if (batchIndices.empty())
        return;
    const PixelRect full{ 0, 0, device.GetPixelSize().x, device.GetPixelSize().y };
    // A clip equal to the whole output is passed as none. Each batch sets its own, so no clip
    // carries over from the one before.
    device.SetClip(batchClip == full ? std::optional<PixelRect>() : std::optional<PixelRect>(batchClip));
    device.DrawTriangles(batchTexture, batchVertices, batchIndices);
    // Emptying the vertices makes base start from 0 in the next batch.
    batchVertices.clear();
    batchIndices.clear();
}

} // namespace Engine
