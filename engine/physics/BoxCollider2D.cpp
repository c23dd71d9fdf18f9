/*
 * Tests a point against a rectangle by its half extents and reflects the size.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/reflection/FieldCodec.h"

#include <cmath>

namespace Engine {

bool BoxCollider2D::ContainsLocalPoint(const glm::vec2& localPoint) const
{
    const glm::vec2 fromCentre = glm::abs(localPoint - offset);
    // The absolute value makes a negative size cover the same area: -2 gives a half extent of 1.
    const glm::vec2 halfSize = glm::abs(size) * 0.5f;
    return fromCentre.x <= halfSize.x && fromCentre.y <= halfSize.y;
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& type) { type.Field("size", &BoxCollider2D::size); }

} // namespace Engine
