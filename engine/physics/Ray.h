#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// A half-line in world space. The direction need not be unit length; hit distances are measured in
// world units along the normalised direction.
struct Ray {
    glm::vec3 origin{ 0.0f };
    glm::vec3 direction{ 0.0f, 0.0f, 1.0f };

    glm::vec3 GetPoint(float distance) const;
};

} // namespace Engine
