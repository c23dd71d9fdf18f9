#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Engine {

// A polygon in content: [[x, y], ...]. Reading it checks it (at least three distinct points, finite,
// with an area, not crossing itself), so a broken one is a content error at load.
struct NavPolygon {
    std::vector<glm::vec2> points;

    friend void from_json(const nlohmann::ordered_json& json, NavPolygon& polygon);
};

} // namespace Engine
