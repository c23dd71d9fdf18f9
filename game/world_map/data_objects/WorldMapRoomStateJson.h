#pragma once

// The stored form of the room states; included only where they are read or written.

#include "engine/json/Records.h"
#include "game/world_map/data_objects/WorldMapRoomStateCollection.h"

namespace Modules::Game::WorldMap::DataObjects {

LB_RECORD_NON_INTRUSIVE(WorldMapRoomState, roomId, unlocked)
LB_RECORD_NON_INTRUSIVE(WorldMapRoomStateCollection, items)

} // namespace Modules::Game::WorldMap::DataObjects
