#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <glm/vec2.hpp>

namespace Engine {
template <class T>
class TypeBuilder;
class Collider2D;
} // namespace Engine

namespace Modules::Framework::UI {

// Raises onClick when the player clicks its scene object: press and release on it. The object is
// hit either as UI (a raycast target graphic on it or below it, through the event system) or in the
// world (a 2D collider on the object itself, seen through the topmost camera under the pointer,
// nearest collider first). A click that lands on UI is never also a world click.
//   {"type": "ClickAction", "onClick": [{"target": "@well", "method": "Inspect"}]}
class ClickAction : public Engine::Component, public Engine::PointerHandler {
public:
    static void Reflect(Engine::TypeBuilder<ClickAction>& type);

    Engine::Event<> onClick;

    void OnPointerClick(const Engine::PointerEventData& data) override;

    // The nearest enabled 2D collider under a screen point (pixels, origin top left, y down), seen by
    // the topmost camera whose viewport holds the point and that sees something there; null if none.
    static Engine::Collider2D* FindColliderAt(const glm::vec2& screenPoint);

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool IsOwnColliderUnderPointer() const;

    bool isPressedInWorld = false; // the pointer went down on this object's collider
};

} // namespace Modules::Framework::UI
