#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Ray.h"

#include <glm/vec3.hpp>

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class Collider2D;
class Scene;

// Hit tests against the enabled 2D colliders on active objects. Without a scene argument the queries
// look at every scene of the current runtime.
//
// A ray meets a collider where it crosses the collider's own local plane: the ray is carried into
// the object's local space with the inverse world matrix, meets local z = 0 there, and the crossing
// is tested against the 2D shape. Rays parallel to the plane, and planes behind the origin, miss.
// A pointer ray comes from the camera (Camera::ScreenPointToRay); a direction that is not of unit
// length is normalised first, so distances are always world units along the ray.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Every hit within maxDistance of the ray's origin on the masked layers, nearest first. Hits at
    // equal distance: the collider whose object's world z is nearest to the ray origin's z comes
    // first; after that, scene and hierarchy order.
    static std::vector<RaycastHit2D> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                                uint32_t layerMask = LayerMask::All);
    static std::vector<RaycastHit2D> RaycastAll(const Scene& scene, const Ray& ray, float maxDistance = Infinity,
                                                uint32_t layerMask = LayerMask::All);
    // The first hit of RaycastAll.
    static std::optional<RaycastHit2D> Raycast(const Ray& ray, float maxDistance = Infinity,
                                               uint32_t layerMask = LayerMask::All);

    // A collider whose shape covers the point seen along the world z axis: the line through the point
    // parallel to z meets the collider's plane inside its shape, at any z. Among several, the one
    // whose crossing is nearest to the point's z, then scene and hierarchy order. Null when none.
    static Collider2D* OverlapPoint(const glm::vec3& worldPoint, uint32_t layerMask = LayerMask::All);

    // The intersection of a world ray with one collider, ignoring layers and enabled state.
    static std::optional<RaycastHit2D> IntersectCollider(const Collider2D& collider, const Ray& ray);
};

} // namespace Engine
