#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/RenderDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Runtime;

// What the last frame cost.
struct RenderStats {
    int cameras = 0;
    int items = 0;     // draw items drawn (an item drawn by two cameras counts twice)
    int triangles = 0;
    int drawCalls = 0; // device calls; consecutive items of one texture and clip share one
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

private:
    void DrawFrame();
    void DrawCollected(const std::vector<Camera*>& cameras);
    void CollectItems();
    FrameSnapshot::View GetView() const;
    void DrawCamera(const Camera& camera, const glm::vec2& pixelScale);
    void DrawOverlay(const glm::vec2& pixelScale);
    void DrawSorted(const std::vector<int>& order, const glm::mat4& toDevice);
    void FlushBatch();

    RenderDevice& device;
    Runtime* runtime = nullptr;
    int phaseHandlerId = 0;
    DrawList drawList;
    RenderStats stats;
    Color backgroundColor = Color::Rgb(0x1E, 0x22, 0x40);
    FrameSnapshot snapshot; // the frame on the screen
    bool wasLastFrameDrawn = false;
    int64_t presentedFrameCount = 0;

    // Scratch buffers kept between frames so a frame allocates nothing once warm.
    struct SortEntry {
        int order;
        float depth;
        int index;
    };
    std::vector<SortEntry> sortScratch;
    std::vector<int> orderScratch;
    std::vector<DeviceVertex> batchVertices;
    std::vector<int> batchIndices;
    const Texture* batchTexture = nullptr;
    bool batchHasClip = false;
    PixelRect batchClip;
    std::optional<PixelRect> cameraViewport;
};

} // namespace Engine
