#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Where a line origin + t * direction crosses the collider's local plane, with t in units of the
// given direction. Null when the line runs parallel to the plane or the plane is degenerate.
//
// This is the ray carried into the object's local space and cut with local z = 0, written as a
// solve in world space: origin + t * direction = planeOrigin + a * axisX + b * axisY, where axisX
// and axisY are the world images of the local x and y axes, so a and b are the local coordinates of
// the crossing. Solving for the plane alone (rather than inverting the whole matrix) keeps working
// for objects flattened to zero scale along z.
struct PlaneCrossing {
    float t;
    glm::vec2 localPoint;
};

std::optional<PlaneCrossing> CrossLocalPlane(const Transform& transform, const glm::vec3& origin, const glm::vec3& direction)
{
    const glm::mat4& localToWorld = transform.GetLocalToWorld();
    const glm::vec3 axisX(localToWorld[0]);
    const glm::vec3 axisY(localToWorld[1]);
    const glm::vec3 planeOrigin(localToWorld[3]);
    const glm::vec3 normal = glm::cross(axisX, axisY);
    const float denominator = glm::dot(direction, normal);
    const float scale = glm::length(normal) * glm::length(direction);
    if (!(scale > 0.0f) || std::abs(denominator) <= 1e-6f * scale)
        return std::nullopt;
    const glm::vec3 toOrigin = origin - planeOrigin;
    // Cramer's rule on [axisX axisY -direction] * (a, b, t) = toOrigin.
    const float t = glm::dot(toOrigin, normal) / -denominator;
    const glm::vec3 crossing = toOrigin + direction * t;
    const float axisXX = glm::dot(axisX, axisX);
    const float axisXY = glm::dot(axisX, axisY);
    const float axisYY = glm::dot(axisY, axisY);
    const float gram = axisXX * axisYY - axisXY * axisXY;
    if (!(std::abs(gram) > 0.0f))
        return std::nullopt;
    const float crossX = glm::dot(crossing, axisX);
    const float crossY = glm::dot(crossing, axisY);
    const glm::vec2 localPoint((crossX * axisYY - crossY * axisXY) / gram, (crossY * axisXX - crossX * axisXY) / gram);
    if (!std::isfinite(t) || !std::isfinite(localPoint.x) || !std::isfinite(localPoint.y))
        return std::nullopt;
    return PlaneCrossing{ t, localPoint };
}

bool IsQueried(const Collider2D& collider, uint32_t layerMask)
{
    return collider.IsActiveAndEnabled() && !collider.IsDestroyRequested() &&
           (LayerMask::ForLayer(collider.GetSceneObject().GetLayer()) & layerMask) != 0;
}

void CollectColliders(const Scene& scene, std::vector<Collider2D*>& colliders)
{
    if (!scene.IsStarted())
        return;
    for (Collider2D* collider : scene.FindAll<Collider2D>())
        colliders.push_back(collider);
}

std::vector<Collider2D*> CollectRuntimeColliders()
{
    std::vector<Collider2D*> colliders;
    if (Runtime* runtime = Runtime::FindCurrent())
        for (const auto& scene : runtime->GetScenes())
            CollectColliders(*scene, colliders);
    return colliders;
}

struct RankedHit {
    RaycastHit2D hit;
    float zGap; // |object world z - ray origin z|
};

// Nearest first. Distances that differ only by rounding (coplanar shapes under one ray) count as
// equal, and then the object nearest in z to the ray's origin wins; a stable sort keeps the scene
// and hierarchy order after that.
void SortHits(std::vector<RankedHit>& hits)
{
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RankedHit& a, const RankedHit& b) { return a.hit.distance < b.hit.distance; });
    for (size_t groupStart = 0; groupStart < hits.size();) {
        const float first = hits[groupStart].hit.distance;
        const float tolerance = 1e-5f * std::max(1.0f, std::abs(first));
        size_t groupEnd = groupStart + 1;
        while (groupEnd < hits.size() && hits[groupEnd].hit.distance - first <= tolerance)
            ++groupEnd;
        std::stable_sort(hits.begin() + static_cast<std::ptrdiff_t>(groupStart), hits.begin() + static_cast<std::ptrdiff_t>(groupEnd),
                         [](const RankedHit& a, const RankedHit& b) { return a.zGap < b.zGap; });
        groupStart = groupEnd;
    }
}

std::vector<RaycastHit2D> RaycastColliders(const std::vector<Collider2D*>& colliders, const Ray& ray, float maxDistance,
                                           uint32_t layerMask)
{
    std::vector<RankedHit> ranked;
    if (!(maxDistance >= 0.0f))
        return {};
    for (Collider2D* collider : colliders) {
        if (!IsQueried(*collider, layerMask))
            continue;
        std::optional<RaycastHit2D> hit = Physics2D::IntersectCollider(*collider, ray);
        if (!hit || hit->distance > maxDistance)
            continue;
        const float objectZ = collider->GetTransform().GetPosition().z;
        ranked.push_back({ *hit, std::abs(objectZ - ray.origin.z) });
    }
    SortHits(ranked);
    std::vector<RaycastHit2D> hits;
    hits.reserve(ranked.size());
    for (const RankedHit& entry : ranked)
        hits.push_back(entry.hit);
    return hits;
}

} // namespace

std::optional<RaycastHit2D> Physics2D::IntersectCollider(const Collider2D& collider, const Ray& ray)
{
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !std::isfinite(length))
        return std::nullopt;
    const glm::vec3 direction = ray.direction / length;
    const std::optional<PlaneCrossing> crossing = CrossLocalPlane(collider.GetTransform(), ray.origin, direction);
    if (!crossing || crossing->t < 0.0f || !collider.ContainsLocalPoint(crossing->localPoint))
        return std::nullopt;
    RaycastHit2D hit;
    hit.collider = const_cast<Collider2D*>(&collider);
    hit.distance = crossing->t;
    hit.point = ray.origin + direction * crossing->t;
    hit.localPoint = crossing->localPoint;
    return hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    return RaycastColliders(CollectRuntimeColliders(), ray, maxDistance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance, uint32_t layerMask)
{
    std::vector<Collider2D*> colliders;
    CollectColliders(scene, colliders);
    return RaycastColliders(colliders, ray, maxDistance, layerMask);
}

std::optional<RaycastHit2D> Physics2D::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    std::vector<RaycastHit2D> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

Collider2D* Physics2D::OverlapPoint(const glm::vec3& worldPoint, uint32_t layerMask)
{
    Collider2D* best = nullptr;
    float bestGap = 0.0f;
    for (Collider2D* collider : CollectRuntimeColliders()) {
        if (!IsQueried(*collider, layerMask))
            continue;
        const std::optional<PlaneCrossing> crossing = CrossLocalPlane(collider->GetTransform(), worldPoint, { 0.0f, 0.0f, 1.0f });
        if (!crossing || !collider->ContainsLocalPoint(crossing->localPoint))
            continue;
        const float gap = std::abs(crossing->t);
        if (!best || gap < bestGap) {
            best = collider;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace Engine
