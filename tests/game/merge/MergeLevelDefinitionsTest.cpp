/*
 * Checks how a table of level rows becomes XP costs, coin rewards and the text and fill of the XP
 * bar. The tables are built in memory, so no content or scene is needed.
 */
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/XpProgress.h"

#include <gtest/gtest.h>

#include <climits>

namespace Modules::Game::Merge {
namespace {

MergeLevelDefinitions Table(std::initializer_list<MergeLevelsDataObject> rows)
{
    MergeLevelDefinitions table;
    table.levels = rows;
    return table;
}

TEST(MergeLevelDefinitionsTest, RequiredAndTotalXpFollowTheRows)
{
    const MergeLevelDefinitions table = Table({ { 10, 5 }, { 20, 7 }, { 30, 9 } });
    struct Case {
        int level, required, total;
    };
    // The first row is the cost of reaching level 2, so level 1 and below cost nothing. Past the
    // table the last row repeats: level 10 totals 10 + 20 + 30 + 6 × 30 = 240.
    const Case cases[] = { { -3, 0, 0 }, { 0, 0, 0 }, { 1, 0, 0 }, { 2, 10, 10 }, { 3, 20, 30 }, { 4, 30, 60 }, { 5, 30, 90 }, { 10, 30, 240 } };
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetRequiredXPForLevel(c.level), c.required) << "level " << c.level;
        EXPECT_EQ(table.GetTotalRequiredXPForLevel(c.level), c.total) << "level " << c.level;
    }
}

TEST(MergeLevelDefinitionsTest, LevelsBeyondTheTableReuseTheLastRowForXpAndCoins)
{
    const MergeLevelDefinitions table = Table({ { 10, 5 }, { 20, 7 } });
    EXPECT_EQ(table.GetRequiredXPForLevel(10), 20);
    EXPECT_EQ(table.GetCoinRewardForLevel(10), 7);
    EXPECT_EQ(table.GetCoinRewardForLevel(2), 5);
    EXPECT_EQ(table.GetCoinRewardForLevel(3), 7);
    EXPECT_EQ(table.GetRewardRow(1), 0);
}

TEST(MergeLevelDefinitionsTest, HugeLevelsSaturateInsteadOfOverflowing)
{
    const MergeLevelDefinitions table = Table({ { 1000000, 1 } });
    // About two thousand million levels at a million XP each do not fit an int, so the total stops
    // at INT_MAX.
    EXPECT_EQ(table.GetTotalRequiredXPForLevel(INT_MAX), INT_MAX);
    EXPECT_EQ(table.GetRewardRow(INT_MIN), 0);
    EXPECT_EQ(table.GetRewardRow(INT_MAX), 0);
}

TEST(XpProgressTest, ShowsTheXpWithinTheLevelOutOfItsSpan)
{
    const MergeLevelDefinitions table = Table({ { 10, 5 }, { 20, 7 } });
    // Of the 15 XP, 10 went into reaching level 2, which leaves 5 of 20.
    const XpProgress progress = XpProgress::Make(table, 2, 15);
    EXPECT_EQ(progress.GetText(), "5/20");
    EXPECT_FLOAT_EQ(progress.fill, 0.25f);
    EXPECT_FALSE(progress.ReachesNextLevel());
    EXPECT_TRUE(XpProgress::Make(table, 2, 30).ReachesNextLevel());
    EXPECT_EQ(XpProgress::Make(table, 3, 30).GetText(), "0/20");
}

} // namespace
} // namespace Modules::Game::Merge
