#pragma once

#include <string>

namespace Modules::Game::WorldMap::DataObjects {

// Whether one room is open: {"roomId": "garden", "unlocked": true}.
struct WorldMapRoomState {
    std::string roomId;
    bool unlocked = false;
};

} // namespace Modules::Game::WorldMap::DataObjects
