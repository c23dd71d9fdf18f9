#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

template <class T>
class TypeBuilder;

// A flat hit shape in its object's local x/y plane (local z = 0). Pointer rays are tested against
// the shape where they cross that plane, so a shape on a board tilted in 3D is hit where it is drawn.
// The object's layer decides which queries see it (Physics2D layer masks).
class Collider2D : public Component {
public:
    // Shape centre relative to the object's origin, in local units.
    glm::vec2 offset{ 0.0f };

    // Whether a point of the object's local plane lies inside the shape (edges count as inside).
    virtual bool ContainsLocalPoint(const glm::vec2& localPoint) const = 0;

    static void Reflect(TypeBuilder<Collider2D>& type);
};

} // namespace Engine
