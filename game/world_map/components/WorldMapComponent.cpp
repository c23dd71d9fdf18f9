/*
 * Finds the map's sectors on the first bounds query and keeps the list, while the rectangles
 * themselves are asked of the sectors on each call.
 */
#include "game/world_map/components/WorldMapComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/world_map/components/BoundsUnion.h"
#include "game/world_map/components/WorldMapSectorComponent.h"

namespace Modules::Game::WorldMap::Components {

void WorldMapComponent::SetupSectors()
{
    sectors.clear();
    for (WorldMapSectorComponent* sector : GetSceneObject().FindComponentsInChildren<WorldMapSectorComponent>())
        sectors.emplace_back(sector);
}

Engine::Rect WorldMapComponent::GetBounds()
{
    // An empty list is searched for again on each call. Once it is filled, a sector added later is
    // missed until SetupSectors runs again.
    if (sectors.empty())
        SetupSectors();
    return UnionOfBounds(sectors);
}

void WorldMapComponent::Reflect(Engine::TypeBuilder<WorldMapComponent>&) {}

} // namespace Modules::Game::WorldMap::Components
