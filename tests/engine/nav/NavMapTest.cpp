/*
 * Tests the geometry of NavMap directly, without scene or agent. Build takes a master polygon and
 * its obstacles and returns an error or nothing; FindPath, IsWalkable and IsSegmentWalkable are
 * then asked about known layouts. MakeMap builds maps that are expected to be valid, and
 * ExpectWalkable checks a path leg by leg against the map itself. The remaining tests cover
 * rejected geometry, coordinates that are not finite and a map that was never built.
 */
#include "engine/nav/NavMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Polygon = std::vector<glm::vec2>;

// The corners run counter-clockwise as long as x0 < x1 and y0 < y1.
Polygon Box(float x0, float y0, float x1, float y1) { return { { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } }; }

// Sums the legs between neighbouring corners; a path of one corner has length 0.
float Length(const std::vector<glm::vec2>& corners)
{
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Counts the polygon edges that lie to the right of the point at its height; an odd number means
// inside. It does its own arithmetic instead of asking NavMap, so that the map's answers are
// checked against something independent.
bool IsStrictlyInside(const Polygon& polygon, const glm::vec2& point)
{
    bool inside = false;
    // j trails i by one and starts at the last corner, which brings in the closing edge. For an
    // empty polygon the subtraction wraps around, but the loop body never runs.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 &a = polygon[i], &b = polygon[j];
        // The first half holds only if the edge's ends lie on different sides of the point's
        // height. The heights then differ, and the division cannot be by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

NavMap MakeMap(const Polygon& master, const std::vector<Polygon>& obstacles)
{
    NavMap map;
    const auto error = map.Build(master, obstacles);
    // A fatal assertion needs a function returning void, so a failed build is only recorded here
    // and the map is returned regardless.
    EXPECT_FALSE(error.has_value()) << (error ? error->message : "");
    return map;
}

// Every leg of a path keeps to the walkable area, and the path starts where it was asked to.
void ExpectWalkable(const NavMap& map, const NavPath& path)
{
    // A fatal failure leaves this helper only; the calling test carries on.
    ASSERT_GE(path.corners.size(), 2u);
    for (size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_TRUE(map.IsSegmentWalkable(path.corners[i - 1], path.corners[i]))
            << "leg " << i << " from (" << path.corners[i - 1].x << ", " << path.corners[i - 1].y << ") to ("
            << path.corners[i].x << ", " << path.corners[i].y << ")";
}

struct PathCase {
    const char* name;
    Polygon master;
    std::vector<Polygon> obstacles;
    glm::vec2 start;
    glm::vec2 destination;
    // Where the path should really stop. It differs from the destination in the cases that cannot
    // be reached.
    glm::vec2 expectedEnd;
    float expectedLength;
    bool reaches;
};

TEST(NavMapTest, ShortestPathsGoAroundObstaclesAndEndOnWalkableGround)
{
    // From (-7, 0) to the corner (-5, 5) is the root of 4 + 25, the same again on the far side,
    // and 10 along the obstacle between them: about 20.77.
    const float around = 2.0f * std::sqrt(4.0f + 25.0f) + 10.0f;
    // The lengths are worked out by hand. For two obstacles the path runs (1, 5), (5, 2), (18, 2),
    // (29, 5), which is 5 + 13 + the root of 130. In the L it bends once at the inner corner (4,
    // 4). Unreachable destinations end at the nearest walkable point, such as (-5, 1) for (-4, 1),
    // or in front of the wall at (9, 5).
    const PathCase cases[] = {
        { "straight line in the open", Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5) }, { -8, -8 }, { 8, -8 }, { 8, -8 }, 16.0f, true },
        { "around a square obstacle", Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5) }, { -7, 0 }, { 7, 0 }, { 7, 0 }, around, true },
        { "around two obstacles in a row", Box(0, 0, 30, 10), { Box(5, 2, 8, 8), Box(15, 2, 18, 8) }, { 1, 5 }, { 29, 5 }, { 29, 5 }, 5.0f + 13.0f + std::sqrt(130.0f), true },
        { "round the inner corner of an L", { { 0, 0 }, { 10, 0 }, { 10, 4 }, { 4, 4 }, { 4, 10 }, { 0, 10 } }, {}, { 8, 2 }, { 2, 8 }, { 2, 8 }, 2.0f * std::sqrt(16.0f + 4.0f), true },
        { "destination inside the obstacle", Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5) }, { -8, 1 }, { -4, 1 }, { -5, 1 }, 3.0f, false },
        { "destination beyond the map", Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5) }, { 7, 7 }, { 15, 7 }, { 10, 7 }, 3.0f, false },
        { "destination beyond a wall across the map", Box(0, 0, 20, 10), { Box(9, 0, 11, 10) }, { 2, 5 }, { 18, 5 }, { 9, 5 }, 7.0f, false },
    };
    for (const PathCase& test : cases) {
        SCOPED_TRACE(test.name);
        const NavMap map = MakeMap(test.master, test.obstacles);
        const NavPath path = map.FindPath(test.start, test.destination);
        ExpectWalkable(map, path);
        // The start is compared exactly, since it must be passed through as given, while the end
        // may be off by 0.01.
        EXPECT_EQ(path.corners.front(), test.start);
        EXPECT_NEAR(path.corners.back().x, test.expectedEnd.x, 0.01f);
        EXPECT_NEAR(path.corners.back().y, test.expectedEnd.y, 0.01f);
        EXPECT_EQ(path.reachesDestination, test.reaches);
        EXPECT_NEAR(Length(path.corners), test.expectedLength, 0.01f);
        for (const Polygon& obstacle : test.obstacles)
            EXPECT_FALSE(IsStrictlyInside(obstacle, path.corners.back()));
    }
}

TEST(NavMapTest, AStartOffTheWalkableAreaFirstStepsOntoIt)
{
    const NavMap map = MakeMap(Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5) });
    // The centre is 5 away from all four sides; the step out is expected at the top one, which
    // faces the destination.
    const NavPath path = map.FindPath({ 0, 0 }, { 0, 8 });
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_EQ(path.corners[0], glm::vec2(0, 0));
    EXPECT_NEAR(path.corners[1].y, 5.0f, 0.01f);
    // The leg from corner 0 to corner 1 is left out because it crosses the obstacle the walker
    // starts in.
    for (size_t i = 2; i < path.corners.size(); ++i)
        EXPECT_TRUE(map.IsSegmentWalkable(path.corners[i - 1], path.corners[i]));
    EXPECT_TRUE(path.reachesDestination);
}

TEST(NavMapTest, WalkabilityCountsEdgesAsGroundAndObstacleInsidesAsBlocked)
{
    // The two obstacles share the square from (3, 3) to (5, 5), so each has a corner inside the
    // other.
    const NavMap map = MakeMap(Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5), Box(3, 3, 8, 8) });
    EXPECT_TRUE(map.IsWalkable({ -10, 0 }));
    EXPECT_TRUE(map.IsWalkable({ -5, 0 }));
    EXPECT_FALSE(map.IsWalkable({ 0, 0 }));
    EXPECT_FALSE(map.IsWalkable({ 6, 6 })); // inside the second, overlapping obstacle only
    EXPECT_FALSE(map.IsWalkable({ 11, 0 }));
    // A diagonal between two corners of one obstacle runs through it; its edge does not.
    EXPECT_FALSE(map.IsSegmentWalkable({ -5, -5 }, { 5, 5 }));
    EXPECT_TRUE(map.IsSegmentWalkable({ -5, -5 }, { -5, 5 }));
    // Grazing a corner from outside is fine.
    EXPECT_TRUE(map.IsSegmentWalkable({ -7, -3 }, { -3, -7 }));
    // Corners inside the overlapping obstacle are not part of the graph.
    for (const glm::vec2 corner : { glm::vec2(5, 5), glm::vec2(3, 3) })
        EXPECT_FALSE(map.IsWalkable(corner + glm::vec2(0.01f, 0.01f)));
    // The straight line would pass through (4.5, 4.5), inside both obstacles. The way round leads
    // by the outer corner (8, 8).
    const NavPath path = map.FindPath({ 9, 0 }, { 0, 9 });
    ExpectWalkable(map, path);
    EXPECT_TRUE(path.reachesDestination);
}

TEST(NavMapTest, BrokenGeometryNamesThePolygonAtFault)
{
    struct Case {
        const char* name;
        Polygon master;
        std::vector<Polygon> obstacles;
        // The index of the obstacle at fault, from zero, or -1 for the master.
        int polygon;
        const char* message;
    };
    const float nan = std::nanf("");
    // In the concave case all four corners of the obstacle lie inside the master, yet its middle
    // crosses the notch that reaches down to (5, 2). Testing corners alone would accept it, so
    // edges must be tested too. The empty obstacle comes second in its list and is reported as 1,
    // which shows that the index is not always 0.
    const Case cases[] = {
        { "empty master", {}, {}, -1, "at least 3 points" },
        { "two points", { { 0, 0 }, { 1, 1 } }, {}, -1, "at least 3 points" },
        { "bow tie master", { { 0, 0 }, { 10, 10 }, { 10, 0 }, { 0, 10 } }, {}, -1, "simple polygon" },
        { "flat master", { { 0, 0 }, { 5, 0 }, { 10, 0 } }, {}, -1, "simple polygon" },
        { "not a number", { { 0, 0 }, { nan, 0 }, { 0, 10 } }, {}, -1, "finite" },
        { "empty obstacle", Box(0, 0, 10, 10), { Box(1, 1, 2, 2), {} }, 1, "at least 3 points" },
        { "self-crossing obstacle", Box(0, 0, 10, 10), { { { 1, 1 }, { 4, 4 }, { 4, 1 }, { 1, 4 } } }, 0, "simple polygon" },
        { "obstacle outside", Box(0, 0, 10, 10), { Box(20, 20, 22, 22) }, 0, "inside the master polygon" },
        { "obstacle across the border", Box(0, 0, 10, 10), { Box(8, 2, 12, 4) }, 0, "inside the master polygon" },
        { "obstacle through a concave border", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 5, 2 }, { 0, 10 } }, { { { 2, 5 }, { 8, 5 }, { 8, 6 }, { 2, 6 } } }, 0, "inside the master polygon" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NavMap map;
        const auto error = map.Build(test.master, test.obstacles);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->polygon, test.polygon);
        EXPECT_NE(error->message.find(test.message), std::string::npos) << error->message;
        // A failed Build leaves nothing half-built behind.
        EXPECT_TRUE(map.IsEmpty());
    }
}

TEST(NavMapTest, PointsThatAreNotNumbersGoNowhere)
{
    const NavMap map = MakeMap(Box(-10, -10, 10, 10), { Box(-5, -5, 5, 5) });
    const float nan = std::nanf("");
    const float infinity = std::numeric_limits<float>::infinity();
    for (const auto& [from, to] : { std::pair{ glm::vec2(-8, 0), glm::vec2(nan, 0) }, std::pair{ glm::vec2(-8, 0), glm::vec2(0, infinity) },
                                    std::pair{ glm::vec2(nan, nan), glm::vec2(8, 8) } }) {
        const NavPath path = map.FindPath(from, to);
        // Such a path has a single corner and therefore no leg, so callers cannot count on two
        // corners.
        ASSERT_EQ(path.corners.size(), 1u);
        EXPECT_FALSE(path.reachesDestination);
    }
}

TEST(NavMapTest, AnEmptyMapLetsEveryWalkGoStraight)
{
    // With no geometry at all there is nothing to keep to: the path is just start and destination,
    // and it counts as reaching it.
    const NavMap map;
    const NavPath path = map.FindPath({ 0, 0 }, { 3, 4 });
    EXPECT_EQ(path.corners, (std::vector<glm::vec2>{ { 0, 0 }, { 3, 4 } }));
    EXPECT_TRUE(path.reachesDestination);
}

} // namespace
} // namespace Engine
