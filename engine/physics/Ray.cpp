/*
 * Finds the point at a world distance along a ray.
 */
#include "engine/physics/Ray.h"

#include <glm/geometric.hpp>

namespace Engine {

glm::vec3 Ray::GetPoint(float distance) const
{
    const float length = glm::length(direction);
    // A zero direction yields the origin instead of dividing by zero.
    return length > 0.0f ? origin + direction * (distance / length) : origin;
}

} // namespace Engine
