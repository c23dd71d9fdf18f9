/*
 * Tests a point against a disc by squared distance and reflects the radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/reflection/FieldCodec.h"

#include <glm/geometric.hpp>

namespace Engine {

bool CircleCollider2D::ContainsLocalPoint(const glm::vec2& localPoint) const
{
    const glm::vec2 fromCentre = localPoint - offset;
    // Comparing squares avoids a square root: radius 0.5 accepts squared distances up to 0.25.
    return glm::dot(fromCentre, fromCentre) <= radius * radius;
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& type) { type.Field("radius", &CircleCollider2D::radius); }

} // namespace Engine
