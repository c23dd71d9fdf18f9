/*
 * Looks up what a level costs in XP and pays in coins by indexing the level table with level - 2,
 * since reaching level 2 uses row 0. The total for a level is the sum of the rows up to its own,
 * narrowed to int only at the end. The check registered along with the reflected fields reports
 * rows the lookups cannot work with.
 */
#include "game/merge/MergeLevelDefinitions.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <climits>

namespace Modules::Game::Merge {
namespace {

int Saturate(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

} // namespace

void MergeLevelsDataObject::Reflect(Engine::TypeBuilder<MergeLevelsDataObject>& type)
{
    type.Field("requiredXP", &MergeLevelsDataObject::requiredXP).Field("coinReward", &MergeLevelsDataObject::coinReward);
}

int MergeLevelDefinitions::GetRequiredXPForLevel(int level) const
{
    // The level test comes before the cast, because level - 2 is negative for level 1 and would
    // wrap to a huge size_t. With 3 rows, level 9 gives min(7, 2), so row 2.
    if (level < 2 || levels.empty())
        return 0;
    const size_t row = std::min(static_cast<size_t>(level - 2), levels.size() - 1);
    return levels[row].requiredXP;
}

int MergeLevelDefinitions::GetTotalRequiredXPForLevel(int level) const
{
    if (level < 2 || levels.empty())
        return 0;
    // Levels 2 .. level use rows 0 .. level - 2; rows past the end repeat the last one.
    const long long rowsUsed = static_cast<long long>(level) - 1;
    const long long tableRows = static_cast<long long>(levels.size());
    long long total = 0;
    // With rows of 10, 20 and 30 XP, level 6 uses 5 rows: the loop adds 60 and the 2 rows past the
    // end add 2 * 30, giving 120. The loop is bounded by the table, not by the level.
    for (long long row = 0; row < std::min(rowsUsed, tableRows); ++row)
        total += levels[static_cast<size_t>(row)].requiredXP;
    if (rowsUsed > tableRows)
        total += (rowsUsed - tableRows) * static_cast<long long>(levels.back().requiredXP);
    return Saturate(total);
}

int MergeLevelDefinitions::GetRewardRow(int level) const
{
    // An empty table also gives row 0, so a caller must test for emptiness before indexing with
    // the result.
    if (levels.empty())
        return 0;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(level) - 2, 0,
                                                  static_cast<long long>(levels.size()) - 1));
}

int MergeLevelDefinitions::GetCoinRewardForLevel(int level) const
{
    if (levels.empty())
        return 0;
    return levels[static_cast<size_t>(GetRewardRow(level))].coinReward;
}

namespace {

// Every level begins later than the one before it and pays no negative coins: a row of 0 XP or less
// (or no row at all) would make the board rise a level every frame.
void CheckLevelTable(const MergeLevelDefinitions& table, Engine::LoadContext& context, const std::string& path)
{
    if (table.levels.empty())
        context.Fail(path + "/levels", "at least one row");
    for (size_t row = 0; row < table.levels.size(); ++row) {
        const std::string rowPath = path + "/levels/" + std::to_string(row);
        if (table.levels[row].requiredXP <= 0)
            context.Fail(rowPath + "/requiredXP", "an XP above 0, so that each level begins after the one before");
        if (table.levels[row].coinReward < 0)
            context.Fail(rowPath + "/coinReward", "a reward of 0 coins or more");
    }
}

} // namespace

void MergeLevelDefinitions::Reflect(Engine::TypeBuilder<MergeLevelDefinitions>& type)
{
    type.Field("levels", &MergeLevelDefinitions::levels).Check(CheckLevelTable);
}

} // namespace Modules::Game::Merge
