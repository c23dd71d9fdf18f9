#pragma once

// The stored form of the characters' positions; included only where they are read or written.

#include "engine/json/Records.h"
#include "framework/utilities/Vector2DataJson.h"
#include "game/character/data_objects/CharacterStateCollection.h"

namespace Modules::Game::Character::DataObjects {

LB_RECORD_NON_INTRUSIVE(CharacterState, characterId, position)
LB_RECORD_NON_INTRUSIVE(CharacterStateCollection, items)

} // namespace Modules::Game::Character::DataObjects
