#pragma once

namespace Modules::Game::WorldMap {

// Registers the map, its rooms, cameras, characters and waypoints.
void RegisterWorldMapTypes();

} // namespace Modules::Game::WorldMap
