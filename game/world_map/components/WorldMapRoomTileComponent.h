#pragma once

#include "engine/scene/Component.h"

namespace Modules::Game::WorldMap::Components {

// Marks a cover piece of a room (mist over a part of the village that the story has not opened yet).
// It may sit anywhere below the room's object; the room switches it on while locked.
class WorldMapRoomTileComponent : public Engine::Component {};

} // namespace Modules::Game::WorldMap::Components
