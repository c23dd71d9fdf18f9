#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Modules::Framework::Camera {

// The constant-speed glide that cameras and followers share.
class CameraGlide {
public:
    // One frame of gliding from `position` towards `target` at `speed` world units per second: it
    // covers speed x deltaTime and lands on the target when that is closer. Within `tolerance` it
    // holds still (nothing is returned).
    static std::optional<glm::vec2> Step(const glm::vec2& position, const glm::vec2& target, float speed, float tolerance,
                                         float deltaTime)
    {
        const glm::vec2 delta = target - position;
        const float distance = glm::length(delta);
        if (!(distance > tolerance))
            return std::nullopt;
        if (!(deltaTime > 0.0f))
            return position;
        return position + delta * Clamp01(deltaTime / std::max(distance / speed, deltaTime));
    }

    // One frame of zooming from `size` towards `target` at `speed` size units per second, landing on
    // it; sizes closer than 0.001 are left alone.
    static float ZoomStep(float size, float target, float speed, float deltaTime)
    {
        const float apart = std::abs(size - target);
        if (!(apart > 0.001f) || !(deltaTime > 0.0f))
            return size;
        const float factor = Clamp01(deltaTime / std::max(apart / speed, deltaTime));
        return size + (target - size) * factor;
    }

    static float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
};

} // namespace Modules::Framework::Camera
