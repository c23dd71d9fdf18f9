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
    std::optional<PixelRect> damage;
    if (isPartialRedrawEnabled && device.KeepsFrame() && snapshot.HasSameView(cameras, view)) {
        damage = FindDamage(cameras);
        if (damage && (damage->width <= 0 || damage->height <= 0)) {
            // What changed shows nowhere (it lies outside every view).
            snapshot.Store(drawList, cameras, view);
            wasLastFrameDrawn = false;
            return false;
        }
    }
    DrawCollected(cameras, damage);
    if (damage)
        device.PresentArea(*damage);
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

template <class Visit>
void Renderer::ForEachPlace(const DrawItem& item, const std::vector<MeshVertex>& vertices, Visit place) const
{
    const glm::vec2 pixelScale = glm::vec2(device.GetPixelSize()) / Screen::GetSize();
    for (const DrawPlace& where : places) {
        if (where.camera) {
            if (item.space != DrawSpace::World || (item.camera ? item.camera != where.camera : !where.camera->SeesLayer(item.layer)))
                continue;
        } else if (item.space != DrawSpace::Overlay) {
            continue;
        }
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

std::optional<PixelRect> Renderer::FindDamage(const std::vector<Camera*>& cameras)
{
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

    snapshot.FindChangedItems(drawList, changedNow, changedBefore);
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto grow = [&](const Rect& bounds, const glm::mat4&) {
        low = glm::min(low, bounds.Min());
        high = glm::max(high, bounds.Max());
    };
    for (int index : changedNow)
        ForEachPlace(drawList.GetItems()[static_cast<size_t>(index)], drawList.GetVertices(), grow);
    for (int index : changedBefore)
        ForEachPlace(snapshot.GetItems()[static_cast<size_t>(index)], snapshot.GetVertices(), grow);
    if (low.x > high.x)
        return PixelRect{}; // nothing that changed shows

    // A stretched picture that the area cuts is taken in whole; that may reach others, so again.
    const auto& items = drawList.GetItems();
    bool hasGrown = true;
    for (int pass = 0; hasGrown; ++pass) {
        if (pass == 4)
            return std::nullopt;
        hasGrown = false;
        for (const DrawItem& item : items) {
            if (!item.texture || item.IsMesh() || item.texture->IsUniform())
                continue;
            ForEachPlace(item, drawList.GetVertices(), [&](const Rect& bounds, const glm::mat4& toDevice) {
                const bool isInside = bounds.x >= low.x && bounds.y >= low.y && bounds.XMax() <= high.x && bounds.YMax() <= high.y;
                const bool isOutside = bounds.XMax() <= low.x || bounds.x >= high.x || bounds.YMax() <= low.y || bounds.y >= high.y;
                if (isInside || isOutside)
                    return;
                const glm::mat4 matrix = toDevice * item.matrix;
                const bool isUpright = std::abs(matrix[0][1]) < 1e-4f && std::abs(matrix[1][0]) < 1e-4f;
                const float width = std::abs(item.rect.width * matrix[0][0]), height = std::abs(item.rect.height * matrix[1][1]);
                const float sourceWidth = std::abs(item.uv.width) * static_cast<float>(item.texture->GetWidth());
                const float sourceHeight = std::abs(item.uv.height) * static_cast<float>(item.texture->GetHeight());
                if (!isUpright || (std::abs(width - sourceWidth) < 0.5f && std::abs(height - sourceHeight) < 0.5f))
                    return;
                low = glm::min(low, bounds.Min());
                high = glm::max(high, bounds.Max());
                hasGrown = true;
            });
        }
    }
    const glm::ivec2 size = device.GetPixelSize();
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x))), y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(size.x, static_cast<int>(std::ceil(high.x))), y1 = std::min(size.y, static_cast<int>(std::ceil(high.y)));
    const PixelRect area{ x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
    // Most of the output: drawing it all costs no more and shows in one go.
    if (static_cast<int64_t>(area.width) * area.height * 2 > static_cast<int64_t>(size.x) * size.y)
        return std::nullopt;
    return area;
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
    DrawCollected(Camera::GetAllCameras(), std::nullopt);
}

void Renderer::DrawCollected(const std::vector<Camera*>& cameras, const std::optional<PixelRect>& damage)
{
    stats = {};
    ++drawnFrameCount;
    device.BeginFrame();
    device.SetDamage(damage);
    cullArea = damage;
    stats.isPartial = damage.has_value();
    stats.redrawnArea = damage.value_or(PixelRect{ 0, 0, device.GetPixelSize().x, device.GetPixelSize().y });
    DrawCollectedItems(cameras);
    device.SetDamage(std::nullopt);
    cullArea.reset();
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
    orderScratch.clear();
    for (const SortEntry& entry : sortScratch)
        orderScratch.push_back(entry.index);

    cameraViewport = viewport;
    const glm::mat4 toDevice =
        glm::scale(glm::mat4(1.0f), glm::vec3(pixelScale, 1.0f)) * camera.GetWorldToScreenMatrix();
    // The backdrop: the clear and the backdrop items that can be drawn before everything else,
    // kept in a picture when the camera paints its whole viewport itself (a camera drawing over
    // others has nothing of its own to keep). A backdrop item may go ahead of items sorted before it
    // that it does not touch on the screen, as drawing the two in either order gives the same
    // pixels (the board's tiles and the controls beside the board); the first one that touches an
    // item it would pass ends the backdrop, and it and all later ones are drawn in their place.
    backdropScratch.clear();
    restScratch.clear();
    passedBounds.clear();
    bool isBackdropOpen = isBackdropCacheEnabled && camera.GetClearFlags() == CameraClearFlags::SolidColor;
    for (int index : orderScratch) {
        const DrawItem& item = items[static_cast<size_t>(index)];
        if (!isBackdropOpen) {
            restScratch.push_back(index);
            continue;
        }
        const Rect bounds = DeviceBounds(item, toDevice);
        if (item.isBackdrop && std::none_of(passedBounds.begin(), passedBounds.end(),
                                            [&](const Rect& passed) { return passed.Overlaps(bounds); })) {
            backdropScratch.push_back(index);
            continue;
        }
        isBackdropOpen = !item.isBackdrop;
        passedBounds.push_back(bounds);
        restScratch.push_back(index);
    }
    if (!backdropScratch.empty() && DrawBackdrop(camera, viewport, toDevice, backdropScratch)) {
        DrawSorted(restScratch, toDevice);
        return;
    }
    if (camera.GetClearFlags() == CameraClearFlags::SolidColor)
        device.Clear(camera.GetBackgroundColor(), viewport);
    DrawSorted(orderScratch, toDevice);
}

Rect Renderer::DeviceBounds(const DrawItem& item, const glm::mat4& toDevice) const
{
    return DeviceBounds(item, toDevice, drawList.GetVertices());
}

Rect Renderer::DeviceBounds(const DrawItem& item, const glm::mat4& toDevice, const std::vector<MeshVertex>& vertices)
{
    const glm::mat4 matrix = toDevice * item.matrix;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto add = [&](const glm::vec2& local) {
        const glm::vec2 point = glm::vec2(matrix * glm::vec4(local, 0.0f, 1.0f));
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
    device.SetClip(batchClip == full ? std::optional<PixelRect>() : std::optional<PixelRect>(batchClip));
    device.DrawTriangles(batchTexture, batchVertices, batchIndices);
    batchVertices.clear();
    batchIndices.clear();
}

} // namespace Engine
