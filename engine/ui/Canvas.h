#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;
template <class E>
struct EnumName;
class Camera;
class Graphic;
class SceneObject;
class Transform;
struct DrawItem;

enum class CanvasRenderMode {
    // Drawn after every camera, straight in screen pixels. The canvas' world space is overlay space:
    // logical screen pixels with the origin at the bottom left of the screen and y up, z ignored.
    // The root sits at the screen's centre, so a popup slid down by 1.2 × Screen::GetHeight() world
    // units is just off the screen, whatever the canvas scale.
    ScreenOverlay,
    // Drawn by one camera only, on a plane planeDistance in front of it, filling its viewport. UI
    // world positions are then world units. Without a camera it behaves as ScreenOverlay.
    ScreenCamera,
    // An ordinary object in the world (labels above characters); drawn by every camera that sees
    // the canvas' layer. Its root RectTransform gives its size in canvas units; the object's scale
    // turns those into world units.
    WorldSpace,
};

enum class CanvasScaleMode {
    ConstantPixelSize,   // one canvas unit is scaleFactor screen pixels
    ScaleWithScreenSize, // canvas units follow the reference resolution (the design size)
    // The whole reference resolution stays on the screen: the smaller of the two ratios, so a
    // narrow screen gets a taller canvas and a wide one a wider canvas, and nothing is cut off.
    Expand,
};

std::span<const EnumName<CanvasRenderMode>> EnumNames(CanvasRenderMode);
std::span<const EnumName<CanvasScaleMode>> EnumNames(CanvasScaleMode);

// The root of a UI tree: lays its RectTransforms out, draws its graphics (images, labels) in
// hierarchy order (later siblings on top) and lets the event system find what is under a pointer.
//
//   {"type": "Canvas", "renderMode": "ScreenOverlay", "sortingOrder": 10,
//    "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}
//
// Scaling (screen modes): with ScaleWithScreenSize the scale factor (screen pixels per canvas unit)
// is 2^lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), matchWidthOrHeight). The
// game is landscape and designed at 1280 x 720, so the default matches the height: at 16:9 the
// canvas is exactly 1280 x 720 units at any window size, at 2:1 it is 1440 x 720 and the extra
// width goes to the sides, where anchored corner elements move with the screen's edges. With
// scaleMode "Expand" the whole reference resolution always fits (a 4:3 screen gets 1280 x 960).
//
// Sorting: overlay canvases draw after all cameras by sortingOrder, then in the order they were
// enabled. A canvas below another canvas draws as part of it unless it sets overrideSorting; then it
// draws its own subtree with its own sortingOrder (a popup above the screen it belongs to).
class Canvas : public Component, public Drawable {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    // Live canvases in the order they were enabled (which is also their drawing order among equals).
    static const std::vector<Canvas*>& GetLiveCanvases();
    // Lays out every live canvas that draws itself.
    static void ForceUpdateCanvases();
    // The nearest live canvas at or above an object, or null.
    static Canvas* FindCanvasOf(const SceneObject& object);

    CanvasRenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode = mode; }
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool IsOverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    Camera* FindWorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float GetPlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float distance) { planeDistance = distance; }
    CanvasScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode = mode; }
    const glm::vec2& GetReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(const glm::vec2& resolution) { referenceResolution = resolution; }
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }
    void SetScaleFactor(float factor) { scaleFactor = factor; }

    // A root canvas has no live canvas above it; only root canvases place themselves.
    bool IsRootCanvas() const;
    Canvas& GetRootCanvas();
    const Canvas& GetRootCanvas() const;
    // Root canvases and nested ones with overrideSorting draw their own items.
    bool IsDrawingItself() const { return IsRootCanvas() || overrideSorting; }
    // How the root canvas actually draws: ScreenCamera without a camera draws as an overlay.
    CanvasRenderMode GetEffectiveRenderMode() const;
    // The camera that draws a ScreenCamera canvas or sees a WorldSpace canvas (its worldCamera, else
    // the main camera for WorldSpace); null for overlays.
    Camera* FindDrawingCamera() const;

    // Screen pixels per canvas unit from the scaler (screen modes; 1 for WorldSpace).
    float GetScaleFactor() const;
    // Texture pixels per canvas unit, for rendering text sharp at the size it is seen.
    float GetPixelsPerUnit() const;
    // The canvas rectangle size in canvas units (the root's rect).
    glm::vec2 GetCanvasSize() const;

    // Where the pointer ray through a screen point (pixels, origin top left, y down) crosses the
    // local x/y plane of a transform in this canvas, in that transform's local frame. None when the
    // ray runs parallel to the plane, or the plane is behind the camera.
    std::optional<glm::vec2> ScreenToLocalPoint(const glm::vec2& screenPoint, const Transform& target) const;
    // A world point of this canvas' tree on the screen (pixels, origin top left, y down).
    glm::vec2 WorldToScreenPoint(const glm::vec3& worldPoint) const;

    // Places the root (screen modes) and lays out the RectTransforms of the whole tree.
    void UpdateLayout();
    // Places a root canvas' own object and rectangle from the screen, the camera and the scaler.
    void UpdateRootPlacement();

    // The live graphics this canvas draws, in drawing order (first drawn first), skipping nested
    // canvases that draw themselves.
    void VisitGraphics(const std::function<void(Graphic&)>& visit) const;

    void CollectDraws(DrawList& list) override;
    std::optional<DrawSpace> GetOnlyDrawSpace() const override
    {
        return GetEffectiveRenderMode() == CanvasRenderMode::ScreenOverlay ? DrawSpace::Overlay : DrawSpace::World;
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The item every graphic of this canvas starts from: space, camera, layer and order.
    DrawItem MakeBaseItem() const;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{ 1280.0f, 720.0f };
    float matchWidthOrHeight = 1.0f; // 0 = match the width, 1 = match the height
    float scaleFactor = 1.0f;        // for ConstantPixelSize
};

} // namespace Engine
