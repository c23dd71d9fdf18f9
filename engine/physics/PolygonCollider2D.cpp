#include "engine/physics/PolygonCollider2D.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Whether p lies on the segment a-b, within a small tolerance relative to the segment's size.
bool IsOnSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b)
{
    const glm::vec2 edge = b - a;
    const glm::vec2 toPoint = p - a;
    const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
    const float scale = std::max({ std::abs(edge.x), std::abs(edge.y), 1e-6f });
    if (std::abs(cross) > 1e-5f * scale * scale)
        return false;
    const float along = edge.x * toPoint.x + edge.y * toPoint.y;
    return along >= 0.0f && along <= edge.x * edge.x + edge.y * edge.y;
}

} // namespace

bool PolygonCollider2D::ContainsLocalPoint(const glm::vec2& localPoint) const
{
    if (points.size() < 3)
        return false;
    const glm::vec2 p = localPoint - offset;
    // Even-odd crossing count along +x; points on an edge count as inside, like the other shapes.
    bool isInside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[j];
        if (IsOnSegment(p, a, b))
            return true;
        if ((a.y > p.y) != (b.y > p.y)) {
            const float crossingX = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < crossingX)
                isInside = !isInside;
        }
    }
    return isInside;
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& type) { type.Field("points", &PolygonCollider2D::points); }

} // namespace Engine
