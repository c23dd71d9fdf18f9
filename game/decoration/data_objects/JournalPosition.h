#pragma once

namespace Modules::Game::DecorationSystem::DataObjects {

// A decoration's 2D world position as the journal stores it ({"x": .., "y": ..}).
struct JournalPosition {
    float x = 0.0f;
    float y = 0.0f;
};

} // namespace Modules::Game::DecorationSystem::DataObjects
