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

class WorldMapSectorComponent;

// The root of the isometric map: sectors of sprite tiles. It answers the map's rectangle in world
// units, which keeps the camera's view on the map.
class WorldMapComponent : public Engine::Component {
public:
    // Empty until first needed, then filled once from the map's active descendants.
    std::vector<Engine::Ref<WorldMapSectorComponent>> sectors;

    // Clears `sectors` and refills it with every sector on this object and its active descendants,
    // in hierarchy order.
    void SetupSectors();
    // The union of the sectors' rectangles, computed anew on each call; (0, 0, 0, 0) without sectors.
    // A sector without tiles counts as the point (0, 0), so it stretches the union to the origin.
    Engine::Rect GetBounds();

    static void Reflect(Engine::TypeBuilder<WorldMapComponent>& type);
};

} // namespace Modules::Game::WorldMap::Components
