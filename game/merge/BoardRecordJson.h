#pragma once

#include "game/merge/MergeGameState.h"

#include <optional>
#include <string>
#include <string_view>

namespace Modules::Game::Merge {

// The JSON form of the board record, through the record codec. Members are written in declaration
// order; lastSaveTime is the local time as "YYYY-MM-DDTHH:MM:SS" (null before the first save).
std::string WriteBoardRecord(const MergeGameState& record);

// Reads a stored board record leniently. Text that is not JSON, or JSON that is not an object, gives
// nothing (a new board is made). Within an object the reading is forgiving, member by member, so one
// damaged value does not cost the player the whole board: a missing or mistyped member keeps its
// default, a tile entry that is not an object is an empty tile, numbers are truncated and clamped to
// the int range, and unknown members are ignored. The result still has to go through
// RestoreBoardRecord.
std::optional<MergeGameState> ReadBoardRecord(std::string_view text);

} // namespace Modules::Game::Merge
