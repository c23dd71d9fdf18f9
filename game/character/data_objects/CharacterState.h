#pragma once

#include "framework/utilities/Vector2Data.h"

#include <string>

namespace Modules::Game::Character::DataObjects {

// Where one character stands: {"characterId": "mira", "position": {"x": 1.5, "y": -2}}.
struct CharacterState {
    std::string characterId;
    Framework::Utilities::Vector2Data position;
};

} // namespace Modules::Game::Character::DataObjects
