#pragma once

#include <glm/glm.hpp>

#include <cmath>

namespace Modules::Framework::Utilities {

// A 2D point as stored records write it: {"x": 1.5, "y": -2}. Its JSON form is in Vector2DataJson.h.
struct Vector2Data {
    float x = 0.0f;
    float y = 0.0f;

    static Vector2Data From(const glm::vec2& value) { return { value.x, value.y }; }
    glm::vec2 ToVec2() const { return { x, y }; }
    // Stored text can hold numbers beyond the float range, which read as infinities.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

} // namespace Modules::Framework::Utilities
