#pragma once

#include <glm/glm.hpp>

namespace Modules::Framework::Utilities {

// The isometric grid of the world map: a 2:1 diamond one world unit wide and half a unit high.
class IsometricHelper {
public:
    static constexpr float TILE_WIDTH_HALF = 0.5f;
    static constexpr float TILE_HEIGHT_HALF = 0.25f;

    // A point of the screen plane in grid coordinates: with these constants (x + 2y, 2y - x).
    static glm::vec2 ToIso(const glm::vec2& screen)
    {
        return { (screen.x / TILE_WIDTH_HALF + screen.y / TILE_HEIGHT_HALF) / 2.0f,
                 (screen.y / TILE_HEIGHT_HALF - screen.x / TILE_WIDTH_HALF) / 2.0f };
    }
    // The inverse: where a grid point lies on the screen plane.
    static glm::vec2 FromIso(const glm::vec2& iso)
    {
        return { (iso.x - iso.y) * TILE_WIDTH_HALF, (iso.x + iso.y) * TILE_HEIGHT_HALF };
    }
    // The depth of a point of the map: things further up the screen lie further back, so that
    // characters and decorations in front of one another overlap correctly (-30 + 4y).
    static float DepthAt(const glm::vec2& screen, float zOffset = -30.0f, float zScale = 1.0f)
    {
        const glm::vec2 iso = ToIso(screen);
        return zOffset + (iso.x + iso.y) / zScale;
    }
};

} // namespace Modules::Framework::Utilities
