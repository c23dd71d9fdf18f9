#pragma once

namespace Modules::Game::Utilities {

// Registers the testers' tools.
void RegisterUtilityTypes();

} // namespace Modules::Game::Utilities
