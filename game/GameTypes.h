#pragma once

namespace Modules::Game {

// Registers the game's reflected components and definition assets.
void RegisterGameTypes();

} // namespace Modules::Game
