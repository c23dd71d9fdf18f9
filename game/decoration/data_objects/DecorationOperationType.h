#pragma once

namespace Modules::Game::DecorationSystem::DataObjects {

// What happened to a decoration; stored in the journal as its number, so the values never change.
enum class DecorationOperationType : int {
    Spawn = 0,   // cloned from a template and placed
    Change = 1,  // its variant (and position) was set
    Destroy = 2, // removed
};

} // namespace Modules::Game::DecorationSystem::DataObjects
