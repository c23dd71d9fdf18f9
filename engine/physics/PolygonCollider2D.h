#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Engine {

// A simple polygon of the object's local plane: its corners in order (either winding), shifted by the
// offset. Concave outlines work; fewer than three points hold nothing.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

    bool ContainsLocalPoint(const glm::vec2& localPoint) const override;

    static void Reflect(TypeBuilder<PolygonCollider2D>& type);
};

} // namespace Engine
