/*
 * Collects a sector's tiles on the first bounds query and merges their world rectangles. The list
 * is kept between calls, but the tiles' rectangles are not.
 */
#include "game/world_map/components/WorldMapSectorComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/world_map/components/BoundsUnion.h"
#include "game/world_map/components/WorldMapTileComponent.h"

namespace Modules::Game::WorldMap::Components {

void WorldMapSectorComponent::SetupTiles()
{
    tiles.clear();
    for (WorldMapTileComponent* tile : GetSceneObject().FindComponentsInChildren<WorldMapTileComponent>())
        tiles.emplace_back(tile);
}

Engine::Rect WorldMapSectorComponent::GetBounds()
{
    // A filled list is never refreshed here, so code that adds tiles later must call SetupTiles
    // itself.
    if (tiles.empty())
        SetupTiles();
    return UnionOfBounds(tiles);
}

void WorldMapSectorComponent::Reflect(Engine::TypeBuilder<WorldMapSectorComponent>& type)
{
    type.Field("tileSize", &WorldMapSectorComponent::tileSize);
}

} // namespace Modules::Game::WorldMap::Components
