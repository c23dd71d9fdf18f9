#pragma once

#include <glm/vec2.hpp>

#include <span>

namespace Engine {

template <class E>
struct EnumName;

// Where something sits inside a box: text inside a label, children inside a layout group. Content
// names the members ("MiddleCenter").
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

std::span<const EnumName<Alignment>> EnumNames(Alignment);

// The alignment as fractions of the box, y up: (0, 0) is the lower left, (1, 1) the upper right.
glm::vec2 AlignmentFraction(Alignment alignment);

} // namespace Engine
