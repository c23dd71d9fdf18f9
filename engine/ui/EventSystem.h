#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class Graphic;
class SceneObject;
struct PointerEventData;

// Turns the primary pointer into UI events. One live event system is the current one (the first
// enabled); a scene that has UI to press has one:  {"type": "EventSystem"}
//
// Every frame, early in the update phase (before the game's own updates, so that they can ask
// IsPointerOverUI for this frame), it lays the canvases out, finds the topmost raycast target under
// the pointer and:
//   - when the pointer went down this frame, sends down to that target's handler object;
//   - when it went up this frame, sends up to the object that got the down, and click as well when
//     the pointer is still over that same object.
// "Topmost" follows drawing order: overlay canvases above camera and world canvases; then the
// drawing camera's depth; then the canvas' sorting order; then the canvas' enable order; then the
// graphic's drawing order in its canvas.
class EventSystem : public Component {
public:
    // The current event system, or null.
    static EventSystem* FindCurrent();
    // Whether the primary pointer is over a raycast target, as found at the start of this frame's
    // update phase. False without an event system, and without any pointer (no mouse, no touch).
    static bool IsPointerOverUI();

    // Raycast targets under a screen point (pixels, origin top left, y down), topmost first.
    static std::vector<Graphic*> RaycastAll(const glm::vec2& screenPoint);
    // The topmost raycast target under a screen point, or null.
    static Graphic* Raycast(const glm::vec2& screenPoint);
    // The object whose pointer handlers receive events for a hit on this object: the object itself
    // or its nearest ancestor with a live PointerHandler; null when there is none.
    static SceneObject* FindHandlerObject(SceneObject& hitObject);

    // The raycast target under the pointer and the object that got the press, as of this frame.
    Graphic* FindHoveredGraphic() const;
    SceneObject* FindPressTarget() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Process();
    void SendPointerUp(const PointerEventData& data, bool isClick);

    Ref<Graphic> hovered;
    Ref<SceneObject> pressTarget;
    glm::vec2 pressPosition{ 0.0f };
    bool isOverUI = false;
};

} // namespace Engine
