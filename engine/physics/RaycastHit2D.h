#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Collider2D;

// One collider crossed by a ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr; // valid until the end of the frame's destroy phase
    float distance = 0.0f;          // world units along the ray from its origin
    glm::vec3 point{ 0.0f };        // world position of the hit
    glm::vec2 localPoint{ 0.0f };   // the same point in the collider object's local plane
};

} // namespace Engine
