#pragma once

#include "game/world_map/data_objects/WorldMapRoomState.h"

#include <string_view>
#include <vector>

namespace Modules::Game::WorldMap::DataObjects {

// The unlock states of the rooms, stored under "worldmaproomstates" as {"items": [...]}, in list
// order. Its JSON form is in WorldMapRoomStateJson.h.
struct WorldMapRoomStateCollection {
    std::vector<WorldMapRoomState> items;

    // The first state of this room (exact, case-sensitive), or null.
    WorldMapRoomState* FindById(std::string_view roomId)
    {
        for (WorldMapRoomState& state : items)
            if (state.roomId == roomId)
                return &state;
        return nullptr;
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

} // namespace Modules::Game::WorldMap::DataObjects
