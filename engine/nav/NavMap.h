#pragma once

#include "engine/content/Asset.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Why a set of polygons cannot be a navigation map: which polygon (-1 the master polygon, else the
// index of the obstacle) and what is wrong with it.
struct NavMapError {
    int polygon = -1;
    std::string message;
};

// Where a path query ended.
struct NavPath {
    std::vector<glm::vec2> corners;  // from the (walkable) start to the end point; empty when no map
    bool reachesDestination = false; // false: the destination was not walkable or not reachable,
                                     // and the path ends at the reachable point nearest to it
};

// The walkable area of a map: a master polygon with obstacle polygons cut out of it (holes). Points
// on an edge count as walkable, so paths may graze obstacle corners.
//
// Shortest paths run over a visibility graph: its nodes are the corners where a taut path can bend
// (reflex corners of the master polygon, convex corners of obstacles), its edges join corners that see
// each other. The graph is built once (Build); a query joins the start and the destination to the
// corners they see and searches with A*. Obstacles may overlap one another; corners that lie inside
// another obstacle are never nodes.
//
// An immutable asset once built: content files "*.nav.json" load into one (see NavTypes).
class NavMap : public Asset {
public:
    // Validates and builds the map. Fails for a polygon with fewer than three distinct points, with
    // coordinates that are not finite, without area or crossing itself, and for an obstacle that is
    // not inside the master polygon.
    static std::optional<NavMapError> Validate(const std::vector<glm::vec2>& master,
                                               const std::vector<std::vector<glm::vec2>>& obstacles);
    // What is wrong with one polygon on its own (too few distinct points, not finite, no area,
    // crossing itself), or nothing.
    static std::optional<std::string> CheckPolygon(const std::vector<glm::vec2>& polygon);
    // Validate, then build. On failure the map stays empty (IsEmpty) and the error is returned.
    std::optional<NavMapError> Build(std::vector<glm::vec2> master, std::vector<std::vector<glm::vec2>> obstacles);

    bool IsEmpty() const { return polygons.empty(); }
    // Inside the master polygon and not strictly inside any obstacle.
    bool IsWalkable(const glm::vec2& point) const;
    // The point itself when walkable, else the nearest walkable point (a hair inside the walkable
    // side of the nearest edge). The point itself for an empty map.
    glm::vec2 FindNearestWalkable(const glm::vec2& point) const;
    // The straight segment between two points stays on the walkable area.
    bool IsSegmentWalkable(const glm::vec2& from, const glm::vec2& to) const;
    // The shortest walkable path from `start` to `destination`. A start off the walkable area begins
    // at its nearest walkable point; a destination that is not walkable ends at its nearest walkable
    // point; one that cannot be reached ends at the reachable point nearest to it. A start or
    // destination that is not a number gives a path of the start alone.
    NavPath FindPath(const glm::vec2& start, const glm::vec2& destination) const;

    // The bounding box of the master polygon (min, max).
    glm::vec2 GetMin() const { return boundsMin; }
    glm::vec2 GetMax() const { return boundsMax; }
    const std::vector<glm::vec2>& GetMaster() const;
    size_t GetObstacleCount() const { return polygons.empty() ? 0 : polygons.size() - 1; }
    const std::vector<glm::vec2>& GetObstacle(size_t index) const { return polygons[index + 1]; }
    size_t GetNodeCount() const { return nodes.size(); }
    size_t GetGraphEdgeCount() const;

private:
    struct Edge {
        glm::vec2 a;
        glm::vec2 b;
        glm::vec2 min;
        glm::vec2 max;
    };
    struct Node {
        glm::vec2 position;
        glm::vec2 previous; // the neighbouring corners along its polygon, for the tangent test
        glm::vec2 next;
        int component = -1;
        std::vector<std::pair<int, float>> links; // visible nodes and their distance
    };

    void BuildEdgeGrid();
    void BuildGraph();
    // Calls visit(edgeIndex) for every edge in a grid cell that the segment passes; each edge once.
    template <class Visit>
    void VisitEdgesAlong(const glm::vec2& from, const glm::vec2& to, Visit&& visit) const;
    bool CrossesAnyEdge(const glm::vec2& from, const glm::vec2& to) const;
    // The middle of a piece of a segment that touches no edge inside: walkable ground, and when it
    // lies on an edge, with open ground on one side of it.
    bool IsPieceWalkable(const glm::vec2& middle, const glm::vec2& direction) const;
    // Whether a taut path through this corner could use the line towards `point` (the point lies
    // outside the wedge that the corner's two edges cut off).
    static bool IsTangent(const Node& node, const glm::vec2& point);
    void FindVisibleNodes(const glm::vec2& point, std::vector<int>& result) const;
    // The reachable point nearest to `target`, for a start whose visible nodes are given.
    glm::vec2 FindNearestReachable(const glm::vec2& start, const std::vector<int>& startVisible,
                                   const glm::vec2& target) const;
    bool IsReachable(const glm::vec2& start, const std::vector<int>& startVisible, const glm::vec2& point) const;

    // polygons[0] is the master polygon, counter-clockwise; obstacles follow, clockwise: the walkable
    // side of every edge is on its left.
    std::vector<std::vector<glm::vec2>> polygons;
    std::vector<std::pair<glm::vec2, glm::vec2>> polygonBounds; // min and max of each polygon
    std::vector<Edge> edges;
    std::vector<Node> nodes;
    glm::vec2 boundsMin{ 0.0f };
    glm::vec2 boundsMax{ 0.0f };

    // A uniform grid over the bounds; each cell lists the edges whose box overlaps it.
    glm::ivec2 gridSize{ 1, 1 };
    glm::vec2 cellSize{ 1.0f };
    std::vector<std::vector<int>> cells;
    // Marks edges already tested by the current segment query (queries are single-threaded).
    mutable std::vector<unsigned> edgeStamps;
    mutable unsigned stamp = 0;
};

} // namespace Engine
