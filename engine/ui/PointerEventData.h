#pragma once

#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace Engine {

class Graphic;
class SceneObject;

// What a pointer handler is told about the primary pointer. Positions are screen pixels (origin top
// left, y down), as Input reports them.
struct PointerEventData {
    glm::vec2 position{ 0.0f };      // where the pointer is now
    glm::vec2 pressPosition{ 0.0f }; // where it went down
    Ref<Graphic> hitGraphic;         // the topmost raycast target under the pointer now, if any
    Ref<SceneObject> pressTarget;    // the object whose handlers received the press, if any
};

} // namespace Engine
