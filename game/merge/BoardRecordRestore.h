#pragma once

#include "game/merge/MergeGameState.h"

#include <vector>

namespace Modules::Game::Merge {

class MergeLevelDefinitions;
class MergeTileMapData;
class ResourceCatalog;

// What the live board can hold, against which a stored or authored record is checked.
struct BoardLimits {
    const ResourceCatalog* catalog = nullptr;      // the item classes that exist
    const MergeLevelDefinitions* levels = nullptr; // the level table (may be null: no XP checks)
    int tileCount = MergeGameState::TileCount;     // authored tiles of the board, at most 60
    std::vector<int> slotGoalCounts;               // per order slot, the number of its goals
    int supplyCap = 0;                             // most items the supply holds
};

// The highest merge level a record may claim; far beyond any table, and low enough that every XP sum
// stays inside an int.
constexpr int MostMergeLevel = 9999;

// Turns a record of any shape into one the board can be built from:
// - exactly 60 tile records; tiles the board does not have, and any whose class no longer exists
//   (one warning each), are empty; every empty tile is the empty tile record;
// - item levels lie within their class; generator holds and lifetimes within their tier; items that
//   are not generators carry no generator data;
// - one slot level per order slot, each 1 .. that slot's goal count (missing slots start at goal 1);
// - level 1 .. MostMergeLevel, XP not below the start of that level; supply count 0 .. supplyCap;
// - tutorial stage 0, 1 or 2 (with a warning, a negative one counts as not begun, a larger one as
//   finished).
MergeGameState RestoreBoardRecord(MergeGameState record, const BoardLimits& limits);

// The record of a new board: level 1, no XP, the starter layout on the tiles, goal 1 in every slot.
MergeGameState MakeNewBoardRecord(const MergeTileMapData* starter, const BoardLimits& limits);

} // namespace Modules::Game::Merge
