/*
 * Sets Screen to the requested size, at least 1 x 1, with pixel scale 1.
 */
#include "engine/platform/NullDisplay.h"

#include "engine/platform/Screen.h"

namespace Engine {

NullDisplay::NullDisplay(glm::ivec2 size) : size(glm::max(size, glm::ivec2(1))), device(this->size)
{
    Screen::SetSize(this->size.x, this->size.y, 1.0f);
}

} // namespace Engine
