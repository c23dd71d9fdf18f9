/*
 * Turns the pointer's state into down, up and click calls on UI handlers. In its update the
 * current system lays out the canvases, since hit tests need fresh rectangles, raycasts once,
 * stores the result as hovered and isOverUI, then handles a press before a release. The raycast
 * gathers hits from canvases that draw themselves and sorts them by a composite drawing key. A
 * press keeps its handler object in pressTarget across frames until SendPointerUp clears it;
 * disabling the system takes the same path without a click.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

std::vector<EventSystem*>& LiveSystems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

// The drawing order of a hit, compared as a whole: larger is drawn later, so on top.
struct HitOrder {
    int isOverlay = 0;
    float cameraDepth = 0.0f;
    int sortingOrder = 0;
    int canvasIndex = 0;
    int graphicIndex = 0;

    // std::tie holds references into this object, so the tuple must not outlive it. Comparison
    // goes field by field: an overlay with sortingOrder 0 (1, 0, 0, ...) beats a camera canvas
    // with sortingOrder 50 (0, depth, 50, ...).
    auto Key() const { return std::tie(isOverlay, cameraDepth, sortingOrder, canvasIndex, graphicIndex); }
};

// The registry position breaks ties between canvases of equal sortingOrder. A canvas that is not
// registered gets the list's size, which ranks it above the registered ones.
int DrawableIndex(const Canvas& canvas)
{
    const std::vector<Drawable*>& registered = Drawable::GetRegistered();
    const auto it = std::find(registered.begin(), registered.end(), static_cast<const Drawable*>(&canvas));
    return static_cast<int>(it - registered.begin());
}

bool HasLiveHandler(const SceneObject& object)
{
    for (const auto& component : object.GetComponents())
        if (component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get()))
            return true;
    return false;
}

template <class F>
void ForEachHandler(SceneObject& object, F&& send)
{
    // Handlers may switch objects off or destroy them; look each one up again after the call.
    std::vector<Ref<Component>> handlers;
    // Whether a handler is live is tested just before its send, not here: one enabled by an
    // earlier handler still gets the event, one disabled by it does not, and one added meanwhile
    // is not in the list.
    for (const auto& component : object.GetComponents())
        if (dynamic_cast<PointerHandler*>(component.get()))
            handlers.emplace_back(component.get());
    for (const Ref<Component>& reference : handlers) {
        Component* component = reference.Get();
        if (component && component->IsActiveAndEnabled() && !component->IsDestroyRequested())
            send(*dynamic_cast<PointerHandler*>(component));
    }
}

} // namespace

EventSystem* EventSystem::FindCurrent()
{
    const auto& systems = LiveSystems();
    return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::IsPointerOverUI()
{
    const EventSystem* current = FindCurrent();
    return current && current->isOverUI;
}

std::vector<Graphic*> EventSystem::RaycastAll(const glm::vec2& screenPoint)
{
    std::vector<std::pair<HitOrder, Graphic*>> hits;
    for (const Canvas* canvas : Canvas::GetLiveCanvases()) {
        if (!canvas->IsDrawingItself())
            continue;
        HitOrder order;
        const Camera* camera = canvas->FindDrawingCamera();
        order.isOverlay = camera ? 0 : 1;
        order.cameraDepth = camera ? camera->GetDepth() : 0.0f;
        order.sortingOrder = canvas->GetSortingOrder();
        order.canvasIndex = DrawableIndex(*canvas);
        int index = 0;
        canvas->VisitGraphics([&](Graphic& graphic) {
            // Counts graphics that are not hit as well, so the index is the drawing position
            // within the canvas. Each hit stores its own copy of order.
            ++index;
            if (graphic.IsRaycastTarget() && graphic.ContainsScreenPoint(screenPoint)) {
                order.graphicIndex = index;
                hits.emplace_back(order, &graphic);
            }
        });
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first.Key() > b.first.Key(); });
    std::vector<Graphic*> result;
    result.reserve(hits.size());
    for (const auto& hit : hits)
        result.push_back(hit.second);
    return result;
}

Graphic* EventSystem::Raycast(const glm::vec2& screenPoint)
{
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

SceneObject* EventSystem::FindHandlerObject(SceneObject& hitObject)
{
    for (SceneObject* object = &hitObject; object; object = object->GetParent())
        if (HasLiveHandler(*object))
            return object;
    return nullptr;
}

Graphic* EventSystem::FindHoveredGraphic() const { return hovered.Get(); }

SceneObject* EventSystem::FindPressTarget() const { return pressTarget.Get(); }

void EventSystem::OnEnable() { LiveSystems().push_back(this); }

void EventSystem::OnDisable()
{
    auto& systems = LiveSystems();
    // Leaves the list first, so handlers called below already see the next system as current.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // A press that can no longer be released here is released now, so no button stays pressed.
    if (pressTarget) {
        PointerEventData data;
        data.position = Input::GetPointerPosition();
        data.pressPosition = pressPosition;
        data.pressTarget = pressTarget;
        SendPointerUp(data, false);
    }
    hovered.Reset();
    isOverUI = false;
}

void EventSystem::OnUpdate()
{
    // Other live systems stay idle, or each would send the same press again.
    if (FindCurrent() == this)
        Process();
}

void EventSystem::Process()
{
    Canvas::ForceUpdateCanvases();
    const glm::vec2 position = Input::GetPointerPosition();
    const bool hasPointer = Input::GetTouchCount() > 0 || Input::HasMouse();
    Graphic* hit = hasPointer ? Raycast(position) : nullptr;
    hovered = hit;
    isOverUI = hit != nullptr;

    PointerEventData data;
    data.position = position;
    data.hitGraphic = hit;

    if (Input::WasPointerPressedThisFrame()) {
        pressPosition = position;
        SceneObject* target = hit ? FindHandlerObject(hit->GetSceneObject()) : nullptr;
        // A press on nothing stores null here, so its release is ignored even if it ends over a
        // button.
        pressTarget = target;
        data.pressPosition = position;
        data.pressTarget = target;
        if (target)
            ForEachHandler(*target, [&](PointerHandler& handler) { handler.OnPointerDown(data); });
    }
    if (Input::WasPointerReleasedThisFrame() && pressTarget) {
        data.pressPosition = pressPosition;
        data.pressTarget = pressTarget;
        SceneObject* releaseTarget = hit ? FindHandlerObject(hit->GetSceneObject()) : nullptr;
        // Handler objects are compared, not graphics: a press on a button's label, which has no
        // handler of its own, released on the button's image is still a click.
        SendPointerUp(data, releaseTarget == pressTarget.Get());
    }
}

void EventSystem::SendPointerUp(const PointerEventData& data, bool isClick)
{
    SceneObject* target = pressTarget.Get();
    // Cleared before the handlers run, so if one of them disables this system, OnDisable finds no
    // press and sends no second up. The click below therefore reads the target from data.
    pressTarget.Reset();
    if (!target)
        return;
    ForEachHandler(*target, [&](PointerHandler& handler) { handler.OnPointerUp(data); });
    // The up handlers may have destroyed or switched off the object.
    if (isClick && data.pressTarget && data.pressTarget->IsActiveInHierarchy())
        ForEachHandler(*data.pressTarget, [&](PointerHandler& handler) { handler.OnPointerClick(data); });
}

} // namespace Engine
