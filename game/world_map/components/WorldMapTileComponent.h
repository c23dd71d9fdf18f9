#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {
class SpriteRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::WorldMap::Components {

// One tile of a sector: a grid cell and the sprite drawn there. A tile sits at (col, row) x the
// sector's tile size inside its sector; the running game never moves tiles.
class WorldMapTileComponent : public Engine::Component {
public:
    int row = 0;
    int col = 0;

    // The world rectangle of the tile's sprite (minimum corner, size), ignoring depth; an empty
    // rectangle at the tile's position when it has no sprite.
    Engine::Rect GetBounds() const;

    static void Reflect(Engine::TypeBuilder<WorldMapTileComponent>& type);

private:
    // The bounds are asked for every frame (the camera keeps its view on the map); they change only
    // with the tile's world matrix or its sprite's rectangle.
    mutable uint64_t boundsVersion = 0; // 0 = not computed
    mutable Engine::Rect localRect;
    mutable Engine::Rect bounds;
};

} // namespace Modules::Game::WorldMap::Components
