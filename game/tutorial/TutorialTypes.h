#pragma once

namespace Modules::Game::Tutorial {

// Registers the world map's hints and their persisted states.
void RegisterTutorialTypes();

} // namespace Modules::Game::Tutorial
