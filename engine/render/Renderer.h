#pragma once

#include "engine/events/Subscription.h"
#include "engine/render/BackdropCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/RenderDevice.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Runtime;

// What the last frame cost.
struct RenderStats {
    int cameras = 0;
    int items = 0; // draw items drawn (an item drawn by two cameras counts twice)
    int triangles = 0;
    int drawCalls = 0;        // device calls; consecutive items of one texture and clip share one
    int backdropItems = 0;    // items shown from a kept backdrop picture instead of being drawn
    int backdropsRedrawn = 0; // kept backdrop pictures drawn anew
    // Only part of the frame was drawn and shown: the areas that changed.
    bool isPartial = false;
    int64_t redrawnPixels = 0; // device pixels drawn anew
};

// Draws a frame: asks every registered Drawable for its items, then for each live camera in depth
// order clears its viewport and draws the world items it sees, sorted (sortingOrder, then far to
// near, then submission order) and batched, and finally draws the overlay items on top. Screen
// coordinates are logical pixels (Screen); the device may have more pixels (high-DPI), and the
// renderer scales to them so that everything is drawn sharp.
//
// One renderer is current at a time (FindCurrent), as cameras and canvases are engine services.
class Renderer {
public:
    explicit Renderer(RenderDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* FindCurrent();

    // Draws (and presents) a frame in the Render phase of every frame of the runtime.
    void Attach(Runtime& runtime);
    void Detach();

    // Collects one frame and draws and presents it when it looks different from the frame on the
    // screen (or the screen was invalidated): a frame in which nothing visible changed costs only
    // the collecting. Returns whether it drew.
    bool RenderFrame();
    // Makes the next RenderFrame draw even if nothing changed: the window was uncovered or resized,
    // or what it showed was lost.
    void Invalidate() { snapshot.Reset(); }
    // Makes every camera draw its kept backdrop picture anew: the device lost what it drew offscreen.
    void ForgetBackdrops();
    bool WasLastFrameDrawn() const { return wasLastFrameDrawn; }
    // Frames drawn and presented since the renderer was made.
    int64_t GetPresentedFrameCount() const { return presentedFrameCount; }
    // Draws the current state again without presenting and writes it to a PNG file. False (with
    // the reason logged) when the back end draws nothing or the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    // As SaveScreenshot, the image kept in memory (null for the null back end).
    std::shared_ptr<Texture> CaptureFrame();

    // What the last frame that was drawn cost.
    const RenderStats& GetLastFrameStats() const { return stats; }
    RenderDevice& GetDevice() const { return device; }
    // The items of the last collected frame, in submission order (tests and debugging).
    const DrawList& GetLastDrawList() const { return drawList; }
    // Colour of the screen where no camera draws (dusk indigo, so screens made only of overlay
    // canvases stand on the game's background).
    void SetBackgroundColor(const Color& color) { backgroundColor = color; }
    // Whether cameras keep their backdrop in an offscreen picture (on by default; tests compare).
    void SetBackdropCacheEnabled(bool enabled);
    // Whether a device that keeps its pixels between frames draws only the area that changed (on by
    // default; tests compare).
    void SetPartialRedrawEnabled(bool enabled);

private:
    void DrawFrame();
    // Draws the frame, or with `areas` only those parts of it (each a frame of its own, kept to it).
    void DrawCollected(const std::vector<Camera*>& cameras, std::span<const PixelRect> areas);
    void DrawCollectedItems(const std::vector<Camera*>& cameras);
    // The few areas of the output that differ from the frame on the screen, grown so that no
    // stretched picture is cut by one (SDL stretches a cut picture from a rounded part of its
    // source, which would not give the same pixels); none when nothing that changed shows. False
    // when they make up most of the output anyway (then the whole frame is drawn).
    bool FindDamage(const std::vector<Camera*>& cameras, std::vector<PixelRect>& areas);
    // Calls `place` with every area (device pixels, cut to the viewport and the item's clip) where
    // an item shows: once per camera that draws it, or once on the overlay; `filter` says by the
    // place's device matrix whether to look there at all.
    template <class Filter, class Visit>
    void ForEachPlace(const DrawItem& item, const std::vector<MeshVertex>& vertices, Filter filter, Visit place) const;
    void CollectItems();
    FrameSnapshot::View GetView() const;
    void DrawCamera(const Camera& camera, const glm::vec2& pixelScale);
    // The overlay items in drawing order, into orderScratch.
    void SortOverlay();
    // Whether an overlay item covers the whole screen; the overlay items from the topmost such item
    // on (all of them without one) go into overlayScratch, in drawing order.
    bool FindScreenCover();
    static glm::mat4 OverlayToDevice(const glm::vec2& pixelScale);
    // Whether drawing the overlay item leaves nothing drawn before it visible anywhere.
    bool CoversTheScreen(const DrawItem& item, const glm::mat4& toDevice) const;
    // Draws the overlay items of overlayScratch in their order.
    void DrawOverlay(const glm::vec2& pixelScale);
    void DrawSorted(std::span<const int> order, const glm::mat4& toDevice);
    // Shows the backdrop (the first `count` items of `order`) from the camera's kept picture,
    // drawing the picture first when needed. False when it draws nothing (the backdrop is new, or
    // the device keeps no pictures): then the camera draws the backdrop itself.
    bool DrawBackdrop(const Camera& camera, const PixelRect& viewport, const glm::mat4& toDevice,
                      std::span<const int> backdrop);
    void ReleaseBackdrops(bool onlyUnused);
    // Where an item can touch the output (device pixels, a little generous).
    Rect DeviceBounds(const DrawItem& item, const glm::mat4& toDevice) const;
    static Rect DeviceBounds(const DrawItem& item, const glm::mat4& toDevice, const std::vector<MeshVertex>& vertices);
    void FlushBatch();

    RenderDevice& device;
    Runtime* runtime = nullptr;
    Subscription renderHandler; // on the runtime's Render phase while attached
    DrawList drawList;
    RenderStats stats;
    Color backgroundColor = Color::Rgb(0x1E, 0x22, 0x40);
    FrameSnapshot snapshot; // the frame on the screen
    bool wasLastFrameDrawn = false;
    int64_t presentedFrameCount = 0;
    int64_t drawnFrameCount = 0; // frames drawn, presented or not
    bool isBackdropCacheEnabled = true;
    bool isLayerRefused = false; // the device made no layer when asked
    bool isPartialRedrawEnabled = true;
    std::optional<PixelRect> cullArea; // while drawing part of a frame on the output: that part
    // Where the cameras and the overlay put items this frame (FindDamage).
    struct DrawPlace {
        const Camera* camera; // null: the overlay
        glm::mat4 toDevice;
        Rect viewport;
    };
    std::vector<DrawPlace> places;
    // A camera's items of this frame in drawing order, and split into its backdrop and the rest.
    struct CameraOrder {
        ObjectId camera;
        int64_t frame = -1; // drawnFrameCount when sorted
        std::vector<int> order;
        std::vector<int> backdrop;
        std::vector<int> rest;
    };
    void SortForCamera(const Camera& camera, const glm::mat4& toDevice, CameraOrder& sorted);
    std::vector<CameraOrder> cameraOrders;
    std::vector<PixelRect> damageAreas;
    std::vector<Rect> damageParts;
    std::vector<int> changedNow;
    std::vector<int> changedBefore;
    std::vector<BackdropCache> backdrops; // one per camera that has a backdrop

    // Scratch buffers kept between frames so a frame allocates nothing once warm.
    struct SortEntry {
        int order;
        float depth;
        int index;
    };
    std::vector<SortEntry> sortScratch;
    std::vector<int> orderScratch;
    std::vector<int> overlayScratch; // the overlay items drawn this frame, in order
    std::vector<Rect> passedBounds;
    std::vector<DeviceVertex> batchVertices;
    std::vector<int> batchIndices;
    const Texture* batchTexture = nullptr;
    bool batchHasClip = false;
    PixelRect batchClip;
    std::optional<PixelRect> cameraViewport;
};

} // namespace Engine
