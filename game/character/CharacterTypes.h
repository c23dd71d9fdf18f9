#pragma once

namespace Modules::Game::Character {

// Registers the characters, their parts, the waypoints and their managers.
void RegisterCharacterTypes();

} // namespace Modules::Game::Character
