#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A disc of the object's local plane, centred on the offset.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool ContainsLocalPoint(const glm::vec2& localPoint) const override;

    static void Reflect(TypeBuilder<CircleCollider2D>& type);
};

} // namespace Engine
