/*
 * Maps each alignment to its content name and to a position fraction inside a box.
 */
#include "engine/ui/Alignment.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine {

std::span<const EnumName<Alignment>> EnumNames(Alignment)
{
    static const EnumName<Alignment> names[] = {
        { Alignment::UpperLeft, "UpperLeft" },
        { Alignment::UpperCenter, "UpperCenter" },
        { Alignment::UpperRight, "UpperRight" },
        { Alignment::MiddleLeft, "MiddleLeft" },
        { Alignment::MiddleCenter, "MiddleCenter" },
        { Alignment::MiddleRight, "MiddleRight" },
        { Alignment::LowerLeft, "LowerLeft" },
        { Alignment::LowerCenter, "LowerCenter" },
        { Alignment::LowerRight, "LowerRight" },
    };
    return names;
}

glm::vec2 AlignmentFraction(Alignment alignment)
{
    // Relies on the enumerators running row by row from the top, three to a row: MiddleRight is 5,
    // so column 2 gives x = 1.0 and row 1 gives y = 0.5.
    const int index = static_cast<int>(alignment);
    const float column = static_cast<float>(index % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return { column, row };
}

} // namespace Engine
