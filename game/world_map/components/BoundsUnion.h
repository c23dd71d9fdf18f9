#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

#include <vector>

namespace Modules::Game::WorldMap::Components {

// The union of the rectangles of a list of parts (sectors of a map, tiles of a sector): min and max
// start from the first live part's rectangle; no live part gives the empty rectangle at the origin.
template <class Part>
Engine::Rect UnionOfBounds(const std::vector<Engine::Ref<Part>>& parts)
{
    bool hasAny = false;
    glm::vec2 low(0.0f), high(0.0f);
    for (const Engine::Ref<Part>& part : parts) {
        Part* live = part.Get();
        if (!live)
            continue;
        const Engine::Rect rect = live->GetBounds();
        low = hasAny ? glm::min(low, rect.Min()) : rect.Min();
        high = hasAny ? glm::max(high, rect.Max()) : rect.Max();
        hasAny = true;
    }
    return hasAny ? Engine::Rect::FromMinMax(low, high) : Engine::Rect{};
}

} // namespace Modules::Game::WorldMap::Components
