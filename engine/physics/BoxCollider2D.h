#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// An axis-aligned rectangle of the object's local plane, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{ 1.0f };

    bool ContainsLocalPoint(const glm::vec2& localPoint) const override;

    static void Reflect(TypeBuilder<BoxCollider2D>& type);
};

} // namespace Engine
