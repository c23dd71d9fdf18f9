#pragma once

#include "engine/content/Asset.h"
#include "game/merge/MergeLevelsDataObject.h"

#include <vector>

namespace Modules::Game::Merge {

// The merge level table. Levels beyond the table reuse its last row. Sums are taken in 64 bits and
// saturate at the largest int, so a stored level of any size answers at once and never overflows.
class MergeLevelDefinitions : public Engine::Asset {
public:
    std::vector<MergeLevelsDataObject> levels; // at least one row (checked when content loads)

    // XP needed to go from level - 1 to level; 0 below level 2.
    int GetRequiredXPForLevel(int level) const;
    // Total XP at which the level begins; 0 below level 2.
    int GetTotalRequiredXPForLevel(int level) const;
    // Coins paid when the level is reached (level >= 2); 0 with an empty table.
    int GetCoinRewardForLevel(int level) const;
    // The table row paid for reaching the level: clamp(level - 2, 0, rows - 1).
    int GetRewardRow(int level) const;

    static void Reflect(Engine::TypeBuilder<MergeLevelDefinitions>& type);
};

} // namespace Modules::Game::Merge
