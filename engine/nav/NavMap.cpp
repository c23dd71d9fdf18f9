/*
 * Turns a walkable outline and its obstacles into a graph of the corners where paths can bend, and
 * finds shortest paths over it. Build checks and orients the polygons, sorts their edges into a
 * grid and links the corners that see each other, using the grid for the sight tests. FindPath
 * moves both ends onto walkable ground, tries the straight line, and otherwise joins the ends to
 * the corners they see and runs A*. The sight tests are const but share the grid's edge stamps, so
 * one grid walk has to finish before the next begins.
 */
#include "engine/nav/NavMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace Engine {
namespace {

// Lengths below this count as zero; the maps are tens of units across.
constexpr double Epsilon = 1e-7;
// How far a point moved onto the walkable area lies inside it, so that it reads as walkable.
constexpr float Nudge = 1e-3f;

double Cross(const glm::dvec2& a, const glm::dvec2& b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area of the triangle a, b, c: positive when c lies left of a -> b.
double Orient(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c)
{
    // Widened to double before subtracting, so that nearly collinear float points keep a usable
    // sign. For (0,0), (2,0), (0,3) the result is 6.
    return Cross(glm::dvec2(b) - glm::dvec2(a), glm::dvec2(c) - glm::dvec2(a));
}

// Shoelace sum: positive for counter-clockwise polygons with y up, negative for clockwise ones.
// The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. Build uses the sign to orient
// the polygons.
double SignedArea(const std::vector<glm::vec2>& polygon)
{
    double area = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Cross(glm::dvec2(polygon[i]), glm::dvec2(polygon[(i + 1) % polygon.size()]));
    return area * 0.5;
}

// Distance scale of an orientation value: the orientation divided by the segment length is the
// distance of the point from the segment's line.
bool IsNearLine(double orientation, double length) { return std::abs(orientation) <= Epsilon * std::max(1.0, length); }

glm::vec2 ClosestOnSegment(const glm::vec2& point, const glm::vec2& a, const glm::vec2& b, float& t)
{
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A segment of zero length has no direction to project on; t = 0 then picks its start and
    // avoids dividing by zero.
    t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

bool IsOnSegment(const glm::vec2& point, const glm::vec2& a, const glm::vec2& b)
{
    float t = 0.0f;
    const glm::vec2 closest = ClosestOnSegment(point, a, b, t);
    return glm::distance(closest, point) <= 1e-5f;
}

// The two segments share a point (touching included).
bool SegmentsTouch(const glm::vec2& p, const glm::vec2& q, const glm::vec2& a, const glm::vec2& b)
{
    // d1 and d2 tell the sides of p and q against a-b, d3 and d4 the sides of a and b against p-q.
    // Only clear opposite signs in both pairs make a proper crossing; ends that merely touch are
    // left to IsOnSegment.
    const double d1 = Orient(a, b, p), d2 = Orient(a, b, q), d3 = Orient(p, q, a), d4 = Orient(p, q, b);
    if (((d1 > Epsilon && d2 < -Epsilon) || (d1 < -Epsilon && d2 > Epsilon)) &&
        ((d3 > Epsilon && d4 < -Epsilon) || (d3 < -Epsilon && d4 > Epsilon)))
        return true;
    return IsOnSegment(p, a, b) || IsOnSegment(q, a, b) || IsOnSegment(a, p, q) || IsOnSegment(b, p, q);
}

// Inside (or on the edge of) a polygon, by the crossing rule; `isOnEdge` tells the edge apart.
bool IsInsidePolygon(const std::vector<glm::vec2>& polygon, const glm::vec2& point, bool& isOnEdge)
{
    isOnEdge = false;
    bool isInside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[j];
        // Edges are tested before the crossing count has a say, because for a point right on an
        // edge the count could come out either way.
        if (IsOnSegment(point, a, b)) {
            isOnEdge = true;
            return true;
        }
        // Counts edges crossed by a ray to the right. Comparing both ends with the same strict
        // test skips horizontal edges, so the division is never by zero, and counts a shared
        // corner once: at y = 1, an edge from 0 to 1 does not count while the next from 1 to 2
        // does.
        if ((a.y > point.y) != (b.y > point.y)) {
            const float x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (point.x < x)
                isInside = !isInside;
        }
    }
    return isInside;
}

// Returns a phrase naming what was expected, or nothing when the polygon is fine. The checks build
// on each other: size before indexing, finite coordinates before geometry, since comparisons with
// NaN are false and would let such points slip through the later tests.
std::optional<std::string> CheckSimplePolygon(const std::vector<glm::vec2>& polygon)
{
    if (polygon.size() < 3)
        return "a polygon of at least 3 points, not " + std::to_string(polygon.size());
    for (const glm::vec2& point : polygon)
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::string("finite coordinates");
    for (size_t i = 0; i < polygon.size(); ++i)
        if (polygon[i] == polygon[(i + 1) % polygon.size()])
            return "distinct points (point " + std::to_string(i) + " repeats)";
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % count];
        for (size_t j = i + 1; j < count; ++j) {
            const glm::vec2& c = polygon[j];
            const glm::vec2& d = polygon[(j + 1) % count];
            // The last edge is also a neighbour of the first: with 4 points, edge 3 ends where
            // edge 0 starts.
            const bool isNext = j == i + 1, isPrevious = (j + 1) % count == i;
            if (isNext || isPrevious) {
                // Neighbouring edges share one corner; they must not fold back over each other.
                const glm::vec2& shared = isNext ? b : a;
                const glm::vec2& far1 = isNext ? a : b;
                const glm::vec2& far2 = isNext ? d : c;
                // Overlap needs both far ends on one line with the shared corner and on the same
                // side of it. A corner in the middle of a straight run has a negative dot product
                // and is accepted.
                if (IsNearLine(Orient(far1, shared, far2), glm::distance(far1, shared)) &&
                    glm::dot(far1 - shared, far2 - shared) > 0.0f)
                    return "a simple polygon (edges " + std::to_string(i) + " and " + std::to_string(j) + " overlap)";
                continue;
            }
            if (SegmentsTouch(a, b, c, d))
                return "a simple polygon (edges " + std::to_string(i) + " and " + std::to_string(j) + " cross)";
        }
    }
    if (std::abs(SignedArea(polygon)) <= Epsilon)
        return std::string("a polygon with an area");
    return std::nullopt;
}

} // namespace

std::optional<std::string> NavMap::CheckPolygon(const std::vector<glm::vec2>& polygon) { return CheckSimplePolygon(polygon); }

std::optional<NavMapError> NavMap::Validate(const std::vector<glm::vec2>& master,
                                            const std::vector<std::vector<glm::vec2>>& obstacles)
{
    // Index -1 stands for the master polygon; obstacles are numbered from 0 in the order given.
    if (auto problem = CheckPolygon(master))
        return NavMapError{ -1, *problem };
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const auto& obstacle = obstacles[i];
        if (auto problem = CheckPolygon(obstacle))
            return NavMapError{ static_cast<int>(i), *problem };
        // Only the return value counts here. It is true on the edge as well, so an obstacle may
        // touch the outline.
        bool isOnEdge = false;
        for (const glm::vec2& point : obstacle)
            if (!IsInsidePolygon(master, point, isOnEdge))
                return NavMapError{ static_cast<int>(i), "an obstacle inside the master polygon" };
        // Corners inside but an edge leaving and coming back (a concave master polygon).
        for (size_t a = 0; a < obstacle.size(); ++a)
            for (size_t b = 0; b < master.size(); ++b) {
                const glm::vec2 &p = obstacle[a], &q = obstacle[(a + 1) % obstacle.size()];
                const glm::vec2 &m = master[b], &n = master[(b + 1) % master.size()];
                const double d1 = Orient(m, n, p), d2 = Orient(m, n, q), d3 = Orient(p, q, m), d4 = Orient(p, q, n);
                // Just proper crossings are refused, so an obstacle edge may run along the outline
                // or meet it at a corner.
                if (((d1 > Epsilon && d2 < -Epsilon) || (d1 < -Epsilon && d2 > Epsilon)) &&
                    ((d3 > Epsilon && d4 < -Epsilon) || (d3 < -Epsilon && d4 > Epsilon)))
                    return NavMapError{ static_cast<int>(i), "an obstacle inside the master polygon" };
            }
    }
    return std::nullopt;
}

std::optional<NavMapError> NavMap::Build(std::vector<glm::vec2> master, std::vector<std::vector<glm::vec2>> obstacles)
{
    // Cleared before the input is checked, so a failed build leaves an empty map, on which
    // IsWalkable accepts any point, and not the previous one.
    polygons.clear();
    polygonBounds.clear();
    edges.clear();
    nodes.clear();
    cells.clear();
    // A closing point that repeats the first is a common way to write a polygon; drop it.
    auto dropClosingPoint = [](std::vector<glm::vec2>& polygon) {
        // A three-point list that closes on itself keeps its repeated point, which Validate then
        // reports.
        if (polygon.size() > 3 && polygon.front() == polygon.back())
            polygon.pop_back();
    };
    dropClosingPoint(master);
    for (auto& obstacle : obstacles)
        dropClosingPoint(obstacle);
    if (auto error = Validate(master, obstacles))
        return error;

    // The outline runs counter-clockwise and obstacles clockwise, so walkable ground lies to the
    // left of every edge. The inward nudge of the nearest-point searches and the right-turn test
    // in BuildGraph depend on this.
    if (SignedArea(master) < 0.0)
        std::reverse(master.begin(), master.end());
    polygons.push_back(std::move(master));
    for (auto& obstacle : obstacles) {
        if (SignedArea(obstacle) > 0.0)
            std::reverse(obstacle.begin(), obstacle.end());
        polygons.push_back(std::move(obstacle));
    }
    polygonBounds.clear();
    for (const auto& polygon : polygons) {
        glm::vec2 low = polygon[0], high = polygon[0];
        for (const glm::vec2& point : polygon) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // The margin is wider than the tolerance of IsOnSegment, so the box test in IsWalkable
        // does not skip an obstacle whose edge the point lies on.
        polygonBounds.push_back({ low - glm::vec2(1e-4f), high + glm::vec2(1e-4f) });
    }
    // The outline alone sets the bounds, since obstacles have been checked to lie within it.
    boundsMin = boundsMax = polygons[0][0];
    for (const glm::vec2& point : polygons[0]) {
        boundsMin = glm::min(boundsMin, point);
        boundsMax = glm::max(boundsMax, point);
    }
    for (const auto& polygon : polygons)
        for (size_t i = 0; i < polygon.size(); ++i) {
            const glm::vec2& a = polygon[i];
            const glm::vec2& b = polygon[(i + 1) % polygon.size()];
            edges.push_back({ a, b, glm::min(a, b), glm::max(a, b) });
        }
    // The grid has to come first: BuildGraph calls CrossesAnyEdge, which finds its edges through
    // the cells.
    BuildEdgeGrid();
    BuildGraph();
    return std::nullopt;
}

const std::vector<glm::vec2>& NavMap::GetMaster() const
{
    static const std::vector<glm::vec2> none;
    return polygons.empty() ? none : polygons[0];
}

size_t NavMap::GetGraphEdgeCount() const
{
    size_t count = 0;
    for (const Node& node : nodes)
        count += node.links.size();
    // Each link is stored at both of its ends, so the sum counts it twice.
    return count / 2;
}

void NavMap::BuildEdgeGrid()
{
    // The lower bound keeps cellSize above zero, as it is divided by later.
    const glm::vec2 extent = glm::max(boundsMax - boundsMin, glm::vec2(1e-3f));
    // About two edges per cell along each axis keeps a segment's walk short on maps of any shape.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(edges.size())) * 1.5f), 1, 64);
    const float aspect = extent.x / extent.y;
    // Splits the side by the aspect ratio to keep cells roughly square. With 16 edges side is 6;
    // an extent of 40 by 10 has aspect 4, which gives 12 columns and 3 rows.
    gridSize = { std::clamp(static_cast<int>(std::round(static_cast<float>(side) * std::sqrt(aspect))), 1, 64),
                 std::clamp(static_cast<int>(std::round(static_cast<float>(side) / std::sqrt(aspect))), 1, 64) };
    cellSize = extent / glm::vec2(gridSize);
    cells.assign(static_cast<size_t>(gridSize.x * gridSize.y), {});
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& edge = edges[i];
        // An edge goes into every cell its bounding box overlaps. A long diagonal therefore lands
        // in cells it does not pass, which costs extra tests but misses nothing. The clamp matters
        // for edges on the far border, whose index would be one past the last cell.
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor((edge.min - boundsMin) / cellSize)), glm::ivec2(0), gridSize - 1);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::floor((edge.max - boundsMin) / cellSize)), glm::ivec2(0), gridSize - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x)
                cells[static_cast<size_t>(y * gridSize.x + x)].push_back(static_cast<int>(i));
    }
    // Stamp 0 means not visited yet; the first walk raises the counter to 1 before it compares.
    edgeStamps.assign(edges.size(), 0);
    stamp = 0;
}

// Calls visit at most once for an edge, although the edge may sit in several of the cells passed.
// It hands out candidates only, so the visitor does the exact test. The visitor must not start
// another walk on the same map, because that would change stamp under this loop.
template <class Visit>
void NavMap::VisitEdgesAlong(const glm::vec2& from, const glm::vec2& to, Visit&& visit) const
{
    // Raising the counter makes all old marks stale without touching the array. When it wraps
    // round to 0, old marks could match again, so they are wiped and counting restarts at 1.
    if (++stamp == 0) {
        std::fill(edgeStamps.begin(), edgeStamps.end(), 0u);
        stamp = 1;
    }
    // Walk the grid column by column; in each column visit the rows the segment spans there, with a
    // small margin so that a segment along a cell border sees both sides.
    const glm::vec2 a = (from - boundsMin) / cellSize;
    const glm::vec2 b = (to - boundsMin) / cellSize;
    const float margin = 1e-3f;
    // Columns outside the grid are cut off, which loses nothing because no edge lies there.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - margin)));
    const int lastColumn = std::min(gridSize.x - 1, static_cast<int>(std::floor(std::max(a.x, b.x) + margin)));
    for (int column = firstColumn; column <= lastColumn; ++column) {
        float y0 = 0.0f, y1 = 0.0f;
        // A vertical segment would divide by almost zero below, so its whole height is taken
        // instead.
        if (std::abs(b.x - a.x) < 1e-6f) {
            y0 = std::min(a.y, b.y);
            y1 = std::max(a.y, b.y);
        } else {
            // Clips the segment to this column. From (0.5, 0.5) to (2.5, 2.5) in cell units,
            // column 1 gets t from 0.25 to 0.75 and y from 1 to 2, and the margin widens that to
            // rows 0 to 2.
            const float x0 = std::max(static_cast<float>(column), std::min(a.x, b.x));
            const float x1 = std::min(static_cast<float>(column + 1), std::max(a.x, b.x));
            const float t0 = (x0 - a.x) / (b.x - a.x), t1 = (x1 - a.x) / (b.x - a.x);
            const float ya = a.y + (b.y - a.y) * t0, yb = a.y + (b.y - a.y) * t1;
            y0 = std::min(ya, yb);
            y1 = std::max(ya, yb);
        }
        const int firstRow = std::max(0, static_cast<int>(std::floor(y0 - margin)));
        const int lastRow = std::min(gridSize.y - 1, static_cast<int>(std::floor(y1 + margin)));
        for (int row = firstRow; row <= lastRow; ++row)
            for (int index : cells[static_cast<size_t>(row * gridSize.x + column)]) {
                if (edgeStamps[static_cast<size_t>(index)] == stamp)
                    continue;
                edgeStamps[static_cast<size_t>(index)] = stamp;
                visit(index);
            }
    }
}

// Edges count as walkable, both the outline's and those of obstacles, so paths may slide along
// them. A point on the edge of one obstacle but strictly inside another is still blocked. An empty
// map accepts any point.
bool NavMap::IsWalkable(const glm::vec2& point) const
{
    if (polygons.empty())
        return true;
    bool isOnEdge = false;
    if (!IsInsidePolygon(polygons[0], point, isOnEdge))
        return false;
    for (size_t i = 1; i < polygons.size(); ++i) {
        const auto& [low, high] = polygonBounds[i];
        if (point.x < low.x || point.y < low.y || point.x > high.x || point.y > high.y)
            continue;
        if (IsInsidePolygon(polygons[i], point, isOnEdge) && !isOnEdge)
            return false;
    }
    return true;
}

bool NavMap::CrossesAnyEdge(const glm::vec2& from, const glm::vec2& to) const
{
    // Proper crossings block at once. Touches (the segment passing a corner or running along an
    // edge, or an end lying on an edge) split it into pieces, each wholly on one side of every edge;
    // the middle of each piece then tells whether it is walkable.
    bool isBlocked = false;
    bool needsPieces = false;
    std::vector<float> touches;
    const glm::vec2 segmentMin = glm::min(from, to), segmentMax = glm::max(from, to);
    const double length = glm::distance(from, to);
    VisitEdgesAlong(from, to, [&](int index) {
        // The grid walk cannot be stopped from here, so the remaining edges are passed over at
        // once.
        if (isBlocked)
            return;
        const Edge& edge = edges[static_cast<size_t>(index)];
        if (edge.max.x < segmentMin.x - 1e-5f || edge.min.x > segmentMax.x + 1e-5f || edge.max.y < segmentMin.y - 1e-5f ||
            edge.min.y > segmentMax.y + 1e-5f)
            return;
        const double d1 = Orient(edge.a, edge.b, from), d2 = Orient(edge.a, edge.b, to);
        const double d3 = Orient(from, to, edge.a), d4 = Orient(from, to, edge.b);
        if (((d1 > Epsilon && d2 < -Epsilon) || (d1 < -Epsilon && d2 > Epsilon)) &&
            ((d3 > Epsilon && d4 < -Epsilon) || (d3 < -Epsilon && d4 > Epsilon))) {
            isBlocked = true;
            return;
        }
        // An end on an edge adds no split point, but the segment may run along that edge, so it
        // needs the stricter piece test.
        if (IsOnSegment(from, edge.a, edge.b) || IsOnSegment(to, edge.a, edge.b))
            needsPieces = true;
        for (const glm::vec2& corner : { edge.a, edge.b })
            if (IsNearLine(Orient(from, to, corner), length) && IsOnSegment(corner, from, to)) {
                float t = 0.0f;
                ClosestOnSegment(corner, from, to, t);
                // Touches at the very ends are left out, as 0 and 1 are added for every split
                // segment below.
                if (t > 1e-6f && t < 1.0f - 1e-6f)
                    touches.push_back(t);
            }
    });
    if (isBlocked)
        return true;
    // Nothing was touched, so the whole segment lies on one side of every edge and its middle
    // speaks for all of it. A segment wholly inside an obstacle is reported as blocked here
    // although it crosses no edge.
    if (!needsPieces && touches.empty())
        return !IsWalkable((from + to) * 0.5f);
    touches.push_back(0.0f);
    touches.push_back(1.0f);
    std::sort(touches.begin(), touches.end());
    // A touch at 0.4 gives pieces 0 to 0.4 and 0.4 to 1, tested at 0.2 and 0.7. A corner belongs
    // to two edges and is usually recorded twice; the empty piece between the copies is skipped.
    for (size_t i = 0; i + 1 < touches.size(); ++i) {
        if (touches[i + 1] - touches[i] < 1e-6f)
            continue;
        const float middle = (touches[i] + touches[i + 1]) * 0.5f;
        if (!IsPieceWalkable(from + (to - from) * middle, to - from))
            return true;
    }
    return false;
}

// Stricter than IsWalkable, which accepts a point on an edge even when both sides of that edge are
// blocked.
bool NavMap::IsPieceWalkable(const glm::vec2& middle, const glm::vec2& direction) const
{
    if (!IsWalkable(middle))
        return false;
    bool isOnEdge = false;
    const auto isNear = [](const Edge& edge, const glm::vec2& point) {
        return point.x >= edge.min.x - 1e-4f && point.x <= edge.max.x + 1e-4f && point.y >= edge.min.y - 1e-4f &&
               point.y <= edge.max.y + 1e-4f;
    };
    for (const Edge& edge : edges)
        if (isNear(edge, middle) && IsOnSegment(middle, edge.a, edge.b)) {
            isOnEdge = true;
            break;
        }
    if (!isOnEdge)
        return true;
    // A piece along an edge is walkable when there is ground beside it on at least one side; a seam
    // where an obstacle meets the border (or another obstacle) has none.
    const float length = glm::length(direction);
    if (length <= 0.0f)
        return true;
    // Steps sideways by a tenth of Nudge, 1e-4, which is ten times the tolerance of IsOnSegment,
    // so the probe gets clear of the edge it starts from. A direction of (2, 0) gives (0, 1e-4).
    const glm::vec2 side = glm::vec2(-direction.y, direction.x) / length * (Nudge * 0.1f);
    const auto isOpen = [&](const glm::vec2& point) {
        if (!IsWalkable(point))
            return false;
        // IsWalkable would accept a probe that lands on a second edge close by; that is a seam and
        // not open ground.
        for (const Edge& edge : edges)
            if (isNear(edge, point) && IsOnSegment(point, edge.a, edge.b))
                return false;
        return true;
    };
    return isOpen(middle + side) || isOpen(middle - side);
}

bool NavMap::IsSegmentWalkable(const glm::vec2& from, const glm::vec2& to) const
{
    if (polygons.empty())
        return true;
    if (!IsWalkable(from) || !IsWalkable(to))
        return false;
    return !CrossesAnyEdge(from, to);
}

// Tells whether a path coming from point could bend round this corner: both neighbours must lie on
// the same side of the line, or one on it. With the corner at (0,0) and neighbours (1,0) and
// (0,-1), the point (-1,-1) gives -1 and -1 and passes; (-1,1) gives 1 and -1, a line running
// straight into the blocked side, and fails.
bool NavMap::IsTangent(const Node& node, const glm::vec2& point)
{
    const double side1 = Orient(point, node.position, node.previous);
    const double side2 = Orient(point, node.position, node.next);
    return side1 * side2 >= -Epsilon;
}

void NavMap::BuildGraph()
{
    // Corners where the walkable side turns right (walking with it on the left) are the only places
    // where a shortest path bends.
    for (const auto& polygon : polygons)
        for (size_t i = 0; i < polygon.size(); ++i) {
            const glm::vec2& previous = polygon[(i + polygon.size() - 1) % polygon.size()];
            const glm::vec2& corner = polygon[i];
            const glm::vec2& next = polygon[(i + 1) % polygon.size()];
            // Skips left turns and straight runs. What remains are the outward corners of
            // obstacles and the corners where the outline juts into the walkable area.
            if (Orient(previous, corner, next) >= -Epsilon)
                continue;
            // A corner covered by another obstacle cannot be stood on.
            if (!IsWalkable(corner))
                continue;
            nodes.push_back({ corner, previous, next, -1, {} });
        }
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            // These references stay valid because nodes no longer grows; only the link lists
            // inside it do.
            Node& a = nodes[i];
            Node& b = nodes[j];
            // The cheap side tests run first and spare many pairs the grid walk. A link has to be
            // usable for a bend at both of its ends.
            if (!IsTangent(a, b.position) || !IsTangent(b, a.position))
                continue;
            if (CrossesAnyEdge(a.position, b.position))
                continue;
            const float distance = glm::distance(a.position, b.position);
            a.links.push_back({ static_cast<int>(j), distance });
            b.links.push_back({ static_cast<int>(i), distance });
        }
    // Connected parts of the walkable area (obstacles that touch the border or each other may cut it).
    int component = 0;
    std::vector<int> stack;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].component >= 0)
            continue;
        // Flood fill over the links. A node gets its number before it is pushed, so it enters the
        // stack once. Numbers run upwards from 0, which lets IsReachable use them as indices.
        stack.push_back(static_cast<int>(i));
        nodes[i].component = component;
        while (!stack.empty()) {
            const int current = stack.back();
            stack.pop_back();
            for (const auto& [neighbour, distance] : nodes[static_cast<size_t>(current)].links)
                if (nodes[static_cast<size_t>(neighbour)].component < 0) {
                    nodes[static_cast<size_t>(neighbour)].component = component;
                    stack.push_back(neighbour);
                }
        }
        ++component;
    }
}

void NavMap::FindVisibleNodes(const glm::vec2& point, std::vector<int>& result) const
{
    result.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        // A point exactly on a corner leaves no line to test, so the corner is taken as visible at
        // distance 0.
        if (node.position == point) {
            result.push_back(static_cast<int>(i));
            continue;
        }
        if (IsTangent(node, point) && !CrossesAnyEdge(point, node.position))
            result.push_back(static_cast<int>(i));
    }
}

glm::vec2 NavMap::FindNearestWalkable(const glm::vec2& point) const
{
    // A walkable point comes back unchanged, and FindPath relies on that when it compares the
    // result with the input.
    if (polygons.empty() || IsWalkable(point))
        return point;
    struct Candidate {
        float distance;
        glm::vec2 position;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(edges.size());
    for (const Edge& edge : edges) {
        float t = 0.0f;
        const glm::vec2 closest = ClosestOnSegment(point, edge.a, edge.b, t);
        const glm::vec2 direction = edge.b - edge.a;
        // The walkable side of every edge is its left.
        const glm::vec2 inward = glm::normalize(glm::vec2(-direction.y, direction.x));
        // The distance is measured to the edge itself, the position lies Nudge inside. For the
        // edge (0,0) to (4,0) and the point (1,-2) that gives distance 2 and position (1, 0.001).
        // The normalisation above is sound because Validate refuses repeated points, so no edge
        // has zero length.
        candidates.push_back({ glm::distance(point, closest), closest + inward * Nudge });
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // The nearest candidate may fall inside a neighbouring obstacle, so the search goes outwards
    // until one is walkable.
    for (const Candidate& candidate : candidates)
        if (IsWalkable(candidate.position))
            return candidate.position;
    return nodes.empty() ? point : nodes.front().position;
}

// True when the straight line is free, or when the point sees a corner in a component that the
// start also sees. Components stand in for a full path search, so startVisible must belong to this
// same start.
bool NavMap::IsReachable(const glm::vec2& start, const std::vector<int>& startVisible, const glm::vec2& point) const
{
    if (!CrossesAnyEdge(start, point))
        return true;
    std::vector<char> isStartComponent;
    for (int index : startVisible) {
        const int component = nodes[static_cast<size_t>(index)].component;
        if (component >= static_cast<int>(isStartComponent.size()))
            isStartComponent.resize(static_cast<size_t>(component) + 1, 0);
        isStartComponent[static_cast<size_t>(component)] = 1;
    }
    for (const Node& node : nodes) {
        // The flags reach only as far as the highest component the start sees; a larger number is
        // not one of them.
        if (node.component >= static_cast<int>(isStartComponent.size()) || !isStartComponent[static_cast<size_t>(node.component)])
            continue;
        if (node.position == point || (IsTangent(node, point) && !CrossesAnyEdge(point, node.position)))
            return true;
    }
    return false;
}

// Offers the same nudged edge points as FindNearestWalkable, but each must also be reachable from
// start. Sorting by distance first lets the costly reachability test end at the first hit. When
// nothing qualifies, start itself is returned.
glm::vec2 NavMap::FindNearestReachable(const glm::vec2& start, const std::vector<int>& startVisible,
                                       const glm::vec2& target) const
{
    struct Candidate {
        float distance;
        glm::vec2 position;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(edges.size());
    for (const Edge& edge : edges) {
        float t = 0.0f;
        const glm::vec2 closest = ClosestOnSegment(target, edge.a, edge.b, t);
        const glm::vec2 direction = edge.b - edge.a;
        const glm::vec2 inward = glm::normalize(glm::vec2(-direction.y, direction.x));
        candidates.push_back({ glm::distance(target, closest), closest + inward * Nudge });
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    for (const Candidate& candidate : candidates)
        if (IsWalkable(candidate.position) && IsReachable(start, startVisible, candidate.position))
            return candidate.position;
    return start;
}

NavPath NavMap::FindPath(const glm::vec2& start, const glm::vec2& destination) const
{
    NavPath path;
    if (polygons.empty()) {
        path.corners = { start, destination };
        path.reachesDestination = true;
        return path;
    }
    path.corners.push_back(start);
    const auto isFinite = [](const glm::vec2& point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (!isFinite(start) || !isFinite(destination))
        return path; // nowhere to go: the walk ends where it starts
    // A start off the walkable ground gets a first leg straight to the nearest walkable point, and
    // the search begins there.
    const glm::vec2 from = FindNearestWalkable(start);
    if (from != start)
        path.corners.push_back(from);
    glm::vec2 to = FindNearestWalkable(destination);
    // A destination that had to be moved is walked to but reported as not reached.
    path.reachesDestination = to == destination;

    if (!CrossesAnyEdge(from, to)) {
        path.corners.push_back(to);
        return path;
    }
    std::vector<int> startVisible, goalVisible;
    FindVisibleNodes(from, startVisible);
    FindVisibleNodes(to, goalVisible);
    const auto sharesComponent = [&] {
        for (int a : startVisible)
            for (int b : goalVisible)
                if (nodes[static_cast<size_t>(a)].component == nodes[static_cast<size_t>(b)].component)
                    return true;
        return false;
    };
    // The straight line has failed and no corner seen from the start is linked, even indirectly,
    // with one seen from the goal. A* could not succeed, so the goal is replaced by the nearest
    // point that can be reached.
    if (!sharesComponent()) {
        path.reachesDestination = false;
        to = FindNearestReachable(from, startVisible, destination);
        if (!CrossesAnyEdge(from, to)) {
            path.corners.push_back(to);
            return path;
        }
        // The old list belonged to the previous goal and is replaced.
        FindVisibleNodes(to, goalVisible);
    }

    // A* over the corners; the start and the destination join as two extra nodes.
    const int count = static_cast<int>(nodes.size());
    // Corners keep their indices, the start is count and the goal count + 1: with 5 corners, 5 and
    // 6.
    const int goal = count + 1;
    // A value of -1 marks a corner that does not see the goal.
    std::vector<float> goalDistance(static_cast<size_t>(count), -1.0f);
    for (int index : goalVisible)
        goalDistance[static_cast<size_t>(index)] = glm::distance(nodes[static_cast<size_t>(index)].position, to);
    std::vector<float> best(static_cast<size_t>(count + 2), std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(static_cast<size_t>(count + 2), -1);
    using Entry = std::pair<float, int>; // estimated total, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto positionOf = [&](int index) { return index < count ? nodes[static_cast<size_t>(index)].position : index == goal ? to
                                                                                                                               : from; };
    // Records a cheaper way to a node and queues it again. The queue cannot change an entry in
    // place, so the dearer one stays behind and is skipped when it comes up.
    const auto relax = [&](int node, int previous, float cost) {
        if (cost >= best[static_cast<size_t>(node)])
            return;
        best[static_cast<size_t>(node)] = cost;
        cameFrom[static_cast<size_t>(node)] = previous;
        open.push({ cost + glm::distance(positionOf(node), to), node });
    };
    best[static_cast<size_t>(count)] = 0.0f;
    for (int index : startVisible)
        relax(index, count, glm::distance(from, nodes[static_cast<size_t>(index)].position));
    while (!open.empty()) {
        const auto [estimate, current] = open.top();
        open.pop();
        // Stops when the goal is taken out, not when it is first queued: the straight-line
        // estimate never exceeds the real remaining distance, so no cheaper route can still be
        // waiting.
        if (current == goal)
            break;
        const float cost = best[static_cast<size_t>(current)];
        // A node queued at 12 and later improved to 10 comes up twice, and the entry of 12 is
        // dropped here. The small margin keeps rounding from discarding a current entry.
        if (estimate > cost + glm::distance(positionOf(current), to) + 1e-4f)
            continue; // an outdated entry
        const Node& node = nodes[static_cast<size_t>(current)];
        for (const auto& [neighbour, distance] : node.links)
            relax(neighbour, current, cost + distance);
        // The goal is in no corner's link list, so its last leg is offered separately.
        if (goalDistance[static_cast<size_t>(current)] >= 0.0f)
            relax(goal, current, cost + goalDistance[static_cast<size_t>(current)]);
    }
    if (cameFrom[static_cast<size_t>(goal)] < 0) {
        // Only reachable through a point the corners cannot see: stay where the walk can start.
        path.reachesDestination = false;
        return path;
    }
    std::vector<glm::vec2> reversed;
    // Follows the predecessors back from the goal and stops before the start, which path.corners
    // already holds. Inserting in reverse then gives walking order.
    for (int node = goal; node != count; node = cameFrom[static_cast<size_t>(node)])
        reversed.push_back(positionOf(node));
    path.corners.insert(path.corners.end(), reversed.rbegin(), reversed.rend());
    return path;
}

} // namespace Engine
