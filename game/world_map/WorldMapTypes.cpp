#include "game/world_map/WorldMapTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/world_map/components/WorldMapComponent.h"
#include "game/world_map/components/WorldMapRoomComponent.h"
#include "game/world_map/components/WorldMapRoomTileComponent.h"
#include "game/world_map/components/WorldMapSectorComponent.h"
#include "game/world_map/components/WorldMapTileComponent.h"
#include "game/world_map/managers/WorldMapManager.h"

namespace Modules::Game::WorldMap {

void RegisterWorldMapTypes()
{
    using namespace Engine;
    using namespace Components;
    RegisterComponent<WorldMapComponent>("WorldMapComponent");
    RegisterComponent<WorldMapSectorComponent>("WorldMapSectorComponent");
    RegisterComponent<WorldMapTileComponent>("WorldMapTileComponent");
    RegisterComponent<WorldMapRoomComponent>("WorldMapRoomComponent");
    RegisterComponent<WorldMapRoomTileComponent>("WorldMapRoomTileComponent");
    RegisterComponent<Managers::WorldMapManager>("WorldMapManager")
        .Base<Framework::GameState::Components::GameStateComponent>();
}

} // namespace Modules::Game::WorldMap
