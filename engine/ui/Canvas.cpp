/*
 * Places, scales and lays out UI trees and turns their graphics into draw items. Enabled canvases
 * share one list, kept in enable order. Mode, camera and scale are resolved through the topmost
 * live canvas, so a nested canvas follows its root and keeps only its own sorting order.
 * CollectDraws runs the whole path: root placement, layout from parents to children, then a walk
 * over the graphics that hands each one a common base item with its own matrix.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Built on first use, so it exists before the first canvas is added. The pointers do not own:
// OnEnable adds a canvas and OnDisable must take it out again.
std::vector<Canvas*>& LiveCanvases()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Lays out one object and then its active children, parents first: a group arranges its children's
// RectTransforms before they place themselves.
void LayoutObject(SceneObject& object)
{
    if (RectTransform* rect = object.FindComponent<RectTransform>())
        rect->ApplyLayout();
    if (LayoutGroup* group = object.FindComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        group->ArrangeChildren();
    // The walk does not stop at nested canvases, so laying out a root also covers the subtrees of
    // canvases that sort themselves.
    for (SceneObject* child : object.GetChildren())
        if (child->IsActiveInHierarchy())
            LayoutObject(*child);
}

void VisitObject(const SceneObject& object, bool isCanvasRoot, const std::function<void(Graphic&)>& visit)
{
    if (!object.IsActiveInHierarchy())
        return;
    // The canvas the walk starts from is exempt; otherwise one with overrideSorting would skip
    // itself and draw nothing. A nested one found further down ends the walk for its whole
    // subtree, since it collects that itself.
    if (!isCanvasRoot) {
        if (const Canvas* nested = object.FindComponent<Canvas>();
            nested && nested->IsActiveAndEnabled() && nested->IsOverrideSorting())
            return;
    }
    // An object's own graphics come before its children's, so children draw over their parent.
    for (const auto& component : object.GetComponents())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic);
    for (const SceneObject* child : object.GetChildren())
        VisitObject(*child, false, visit);
}

// Where the line through two world points crosses a transform's local z = 0 plane, in local x, y.
// With isHalfLine, crossings behind the first point do not count.
std::optional<glm::vec2> CrossLocalPlane(const Transform& target, const glm::vec3& from, const glm::vec3& direction,
                                         bool isHalfLine)
{
    const glm::mat4 toLocal = target.GetWorldToLocal();
    // With w = 1 the point takes the transform's translation; with w = 0 the direction below does
    // not.
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(from, 1.0f));
    const glm::vec3 along = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    // The line runs along the plane, and the division below would blow up.
    if (std::abs(along.z) < 1e-6f)
        return std::nullopt;
    // Solves origin.z + t * along.z = 0: a local start at z = 10 moving by -2 per step crosses at
    // t = 5. A negative t lies behind the start.
    const float t = -origin.z / along.z;
    if (isHalfLine && t < 0.0f)
        return std::nullopt;
    return glm::vec2(origin + along * t);
}

} // namespace

std::span<const EnumName<CanvasRenderMode>> EnumNames(CanvasRenderMode)
{
    static const EnumName<CanvasRenderMode> names[] = {
        { CanvasRenderMode::ScreenOverlay, "ScreenOverlay" },
        { CanvasRenderMode::ScreenCamera, "ScreenCamera" },
        { CanvasRenderMode::WorldSpace, "WorldSpace" },
    };
    return names;
}

std::span<const EnumName<CanvasScaleMode>> EnumNames(CanvasScaleMode)
{
    static const EnumName<CanvasScaleMode> names[] = {
        { CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize" },
        { CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize" },
        { CanvasScaleMode::Expand, "Expand" },
    };
    return names;
}

void Canvas::Reflect(TypeBuilder<Canvas>& type)
{
    type.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor);
}

const std::vector<Canvas*>& Canvas::GetLiveCanvases() { return LiveCanvases(); }

void Canvas::ForceUpdateCanvases()
{
    // A copy: laying out runs no user code today, but the list must not change under the loop.
    const std::vector<Canvas*> canvases = LiveCanvases();
    // Nested canvases are left out because the layout walk of their root reaches them.
    for (Canvas* canvas : canvases)
        if (canvas->IsDrawingItself() && canvas->IsRootCanvas())
            canvas->UpdateLayout();
}

Canvas* Canvas::FindCanvasOf(const SceneObject& object)
{
    for (const SceneObject* current = &object; current; current = current->GetParent())
        if (Canvas* canvas = current->FindComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            return canvas;
    return nullptr;
}

Camera* Canvas::FindWorldCamera() const { return worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

bool Canvas::IsRootCanvas() const
{
    const SceneObject* parent = GetSceneObject().GetParent();
    // Starts the search at the parent, since FindCanvasOf also tests the object it is given and
    // would find this canvas.
    return !parent || !FindCanvasOf(*parent);
}

Canvas& Canvas::GetRootCanvas()
{
    Canvas* root = this;
    // Goes on to the top instead of stopping at the first match, so the last live canvas found is
    // the outermost. Disabled canvases on the way are passed over.
    for (SceneObject* parent = GetSceneObject().GetParent(); parent; parent = parent->GetParent())
        if (Canvas* canvas = parent->FindComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            root = canvas;
    return *root;
}

const Canvas& Canvas::GetRootCanvas() const { return const_cast<Canvas*>(this)->GetRootCanvas(); }

CanvasRenderMode Canvas::GetEffectiveRenderMode() const
{
    const Canvas& root = GetRootCanvas();
    // Thanks to this fallback, an effective mode of ScreenCamera implies that the root has a
    // camera, and the other methods dereference it without a check.
    if (root.renderMode == CanvasRenderMode::ScreenCamera && !root.worldCamera)
        return CanvasRenderMode::ScreenOverlay;
    return root.renderMode;
}

Camera* Canvas::FindDrawingCamera() const
{
    const Canvas& root = GetRootCanvas();
    switch (GetEffectiveRenderMode()) {
    case CanvasRenderMode::ScreenOverlay:
        return nullptr;
    case CanvasRenderMode::ScreenCamera:
        return root.worldCamera.Get();
    case CanvasRenderMode::WorldSpace:
        return root.worldCamera ? root.worldCamera.Get() : Camera::FindMain();
    }
    return nullptr;
}

float Canvas::GetScaleFactor() const
{
    const Canvas& root = GetRootCanvas();
    const CanvasRenderMode mode = GetEffectiveRenderMode();
    if (mode == CanvasRenderMode::WorldSpace)
        return 1.0f;
    // A zero or negative factor counts as 1, which also keeps GetCanvasSize from dividing by zero.
    if (root.scaleMode == CanvasScaleMode::ConstantPixelSize)
        return root.scaleFactor > 0.0f ? root.scaleFactor : 1.0f;
    glm::vec2 screen = Screen::GetSize();
    if (mode == CanvasRenderMode::ScreenCamera)
        screen = root.worldCamera->GetPixelRect().Size();
    // Zero sizes would break the divisions and logarithms below.
    if (screen.x <= 0.0f || screen.y <= 0.0f || root.referenceResolution.x <= 0.0f || root.referenceResolution.y <= 0.0f)
        return 1.0f;
    // A 1024 x 768 screen against 1280 x 720 has ratios 0.8 and 1.07; taking 0.8 gives a canvas of
    // 1280 x 960 units.
    if (root.scaleMode == CanvasScaleMode::Expand)
        return std::min(screen.x / root.referenceResolution.x, screen.y / root.referenceResolution.y);
    const float logWidth = std::log2(screen.x / root.referenceResolution.x);
    const float logHeight = std::log2(screen.y / root.referenceResolution.y);
    const float match = std::clamp(root.matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::GetPixelsPerUnit() const
{
    const float pixelScale = Screen::GetPixelScale();
    if (GetEffectiveRenderMode() != CanvasRenderMode::WorldSpace)
        return GetScaleFactor() * pixelScale;
    const Camera* camera = FindDrawingCamera();
    if (!camera)
        return pixelScale;
    const float viewHeight = camera->GetViewSize().y;
    const float worldPerUnit = GetRootCanvas().GetTransform().GetLossyScale().y;
    if (viewHeight <= 0.0f)
        return pixelScale;
    // Viewport pixels per world unit, times world units per canvas unit, times the pixel scale.
    // With 720 pixels showing 10 units, a root scale of 0.01 and a pixel scale of 2, that is 72 *
    // 0.01 * 2 = 1.44. The absolute value keeps a mirrored canvas positive.
    return camera->GetPixelRect().height / viewHeight * std::abs(worldPerUnit) * pixelScale;
}

glm::vec2 Canvas::GetCanvasSize() const
{
    const Canvas& root = GetRootCanvas();
    const CanvasRenderMode mode = GetEffectiveRenderMode();
    if (mode == CanvasRenderMode::WorldSpace) {
        const RectTransform* rect = root.GetSceneObject().FindComponent<RectTransform>();
        return rect ? rect->GetSizeDelta() : root.referenceResolution;
    }
    const glm::vec2 pixels =
        mode == CanvasRenderMode::ScreenCamera ? root.worldCamera->GetPixelRect().Size() : Screen::GetSize();
    // Screen pixels over pixels per unit: 2560 x 1440 at a factor of 2 gives 1280 x 720 units.
    return pixels / GetScaleFactor();
}

std::optional<glm::vec2> Canvas::ScreenToLocalPoint(const glm::vec2& screenPoint, const Transform& target) const
{
    if (const Camera* camera = FindDrawingCamera()) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        // Only crossings ahead of the ray's origin count here, unlike in the overlay case below,
        // where z has no front or back.
        return CrossLocalPlane(target, ray.origin, ray.direction, true);
    }
    // Overlay space sees along z: every z on the line through the overlay point is that point.
    const glm::vec2 overlay = Screen::ScreenToOverlay(screenPoint);
    return CrossLocalPlane(target, { overlay.x, overlay.y, 0.0f }, { 0.0f, 0.0f, 1.0f }, false);
}

glm::vec2 Canvas::WorldToScreenPoint(const glm::vec3& worldPoint) const
{
    if (const Camera* camera = FindDrawingCamera())
        return glm::vec2(camera->WorldToScreen(worldPoint));
    return Screen::OverlayToScreen(glm::vec2(worldPoint));
}

void Canvas::UpdateRootPlacement()
{
    if (!IsRootCanvas())
        return;
    const CanvasRenderMode mode = GetEffectiveRenderMode();
    RectTransform* rect = GetSceneObject().FindComponent<RectTransform>();
    if (mode == CanvasRenderMode::WorldSpace)
        return; // the authored RectTransform and Transform place it
    const float scale = GetScaleFactor();
    const glm::vec2 size = GetCanvasSize();
    if (rect) {
        // With both anchors on one point, the size delta is the full size of the rectangle.
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect->SetPivot(glm::vec2(0.5f));
        rect->SetSizeDelta(size);
    }
    Transform& transform = GetTransform();
    if (mode == CanvasRenderMode::ScreenOverlay) {
        const glm::vec2 centre = Screen::GetSize() * 0.5f;
        const glm::vec3 position{ centre.x, centre.y, 0.0f };
        // Each value is written only when it differs, so repeated layouts on an unchanged screen
        // leave the transform untouched.
        if (transform.GetPosition() != position)
            transform.SetPosition(position);
        if (transform.GetLocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The z scale stays 1, since overlay space ignores depth.
        if (transform.GetLocalScale() != glm::vec3(scale, scale, 1.0f))
            transform.SetLocalScale({ scale, scale, 1.0f });
        return;
    }
    // ScreenCamera: on the camera's plane at planeDistance, facing the way the camera looks, one
    // canvas unit covering `scale` screen pixels.
    const Camera& camera = *worldCamera;
    const Rect pixels = camera.GetPixelRect();
    const glm::vec3 centre = camera.ScreenToWorld({ pixels.Center().x, pixels.Center().y, planeDistance });
    // World units covered by one screen pixel: a view 10 units high over 500 pixels gives 0.02, so
    // at a scale of 2 one canvas unit spans 0.04 world units. An empty viewport falls back to 1.
    const float worldPerPixel = pixels.height > 0.0f ? camera.GetViewSize().y / pixels.height : 1.0f;
    const float worldScale = scale * worldPerPixel;
    if (transform.GetPosition() != centre)
        transform.SetPosition(centre);
    const glm::quat rotation = camera.GetTransform().GetRotation();
    if (transform.GetLocalRotation() != rotation)
        transform.SetLocalRotation(rotation);
    if (transform.GetLocalScale() != glm::vec3(worldScale, worldScale, worldScale))
        transform.SetLocalScale(glm::vec3(worldScale));
}

void Canvas::UpdateLayout()
{
    // The root must have its size and scale before the walk, because the objects below are laid
    // out from it.
    UpdateRootPlacement();
    LayoutObject(GetSceneObject());
}

void Canvas::VisitGraphics(const std::function<void(Graphic&)>& visit) const
{
    VisitObject(GetSceneObject(), true, visit);
}

DrawItem Canvas::MakeBaseItem() const
{
    // Layer, sort point, space and camera come from the root, so a nested canvas differs from it
    // only in sorting order.
    const Canvas& root = GetRootCanvas();
    DrawItem base;
    base.sortingOrder = sortingOrder; // only canvases that draw themselves make items
    base.layer = root.GetSceneObject().GetLayer();
    base.sortPoint = root.GetTransform().GetPosition();
    switch (GetEffectiveRenderMode()) {
    case CanvasRenderMode::ScreenOverlay:
        base.space = DrawSpace::Overlay;
        break;
    case CanvasRenderMode::ScreenCamera:
        base.space = DrawSpace::World;
        base.camera = root.worldCamera.Get();
        break;
    case CanvasRenderMode::WorldSpace:
        base.space = DrawSpace::World;
        // Stays null when no camera is set, leaving the item open to every camera that sees the
        // layer. The main camera that FindDrawingCamera falls back on serves measuring and pointer
        // rays, not this item.
        base.camera = root.worldCamera.Get();
        break;
    }
    return base;
}

void Canvas::CollectDraws(DrawList& list)
{
    // A nested canvas without overrideSorting adds nothing here; the walk of the canvas above it
    // picks up its graphics.
    if (!IsDrawingItself())
        return;
    if (IsRootCanvas()) {
        UpdateLayout();
    } else {
        // A nested canvas may be asked before its root: bring its own chain and subtree up to date.
        if (RectTransform* rect = GetSceneObject().FindComponent<RectTransform>())
            rect->ForceUpdate();
        LayoutObject(GetSceneObject());
    }
    // One item is reused for the whole walk and only its matrix changes, so PopulateDraws must
    // copy what it wants to keep or alter.
    DrawItem base = MakeBaseItem();
    VisitGraphics([&](Graphic& graphic) {
        base.matrix = graphic.GetTransform().GetLocalToWorld();
        graphic.PopulateDraws(list, base);
    });
}

void Canvas::OnCreate()
{
    // Placement and layout work through a RectTransform, so one is added when the object lacks it.
    if (!GetSceneObject().FindComponent<RectTransform>())
        GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    // Appending means that a canvas disabled and enabled again moves to the end, and so draws last
    // among those of equal order.
    LiveCanvases().push_back(this);
    RegisterDrawable();
    // Lay the tree out at once: its objects may be measured before anything is drawn.
    if (IsRootCanvas())
        UpdateLayout();
}

void Canvas::OnDisable()
{
    UnregisterDrawable();
    auto& canvases = LiveCanvases();
    // Removes this canvas while keeping the others in enable order, which a swap with the last
    // entry would upset.
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

} // namespace Engine
