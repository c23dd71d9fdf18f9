#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::WorldMap::Components {

class WorldMapTileComponent;

// A grid of tiles. Its bounds are the union of its tiles' sprite rectangles.
class WorldMapSectorComponent : public Engine::Component {
public:
    // Empty until first needed, then filled once from the sector's active descendants.
    std::vector<Engine::Ref<WorldMapTileComponent>> tiles;
    int tileSize = 10; // grid pitch in world units

    // Clears `tiles` and refills it with every tile on this object and its active descendants, in
    // hierarchy order.
    void SetupTiles();
    // Computed anew on each call. A sector without tiles is the empty rectangle at the origin.
    Engine::Rect GetBounds();

    static void Reflect(Engine::TypeBuilder<WorldMapSectorComponent>& type);
};

} // namespace Modules::Game::WorldMap::Components
