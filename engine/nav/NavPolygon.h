#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

// A polygon in content: [[x, y], ...]. Reading it (NavObstacle.cpp) checks it (at least three
// distinct points, finite, with an area, not crossing itself), so a broken one is a content error at
// load.
struct NavPolygon {
    std::vector<glm::vec2> points;
};

} // namespace Engine
