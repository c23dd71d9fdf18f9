/*
 * Checks the shipped board content against the rules that the game and its tutorial depend on,
 * without starting a board. Each test loads its JSON through one content library on the source
 * tree and compares values between entries, between files and with the item catalog. A failure
 * therefore usually points to a content edit and not to code. Tile numbers such as 12, 24 and 25
 * are fixed places in the starter layout, so moving items there means changing the tests too.
 */
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/ResourceCatalog.h"
#include "game/merge/ResourceClass.h"

#include "engine/content/ContentLibrary.h"

#include <gtest/gtest.h>

#include <set>

namespace Modules::Game::Merge {
namespace {

// The game's own board content, as it ships.
class MergeContentTest : public ::testing::Test {
protected:
    // Declared before the catalog because members are initialised in this order and the catalog is
    // loaded from the library.
    Engine::ContentLibrary library{ std::string(LB_SOURCE_DIR) + "/content" };
    ResourceCatalog catalog = ResourceCatalog::Load(library);
};

// The limits on family counts are minimums, so new families can be added freely as long as each
// keeps 6 to 10 tiers.
TEST_F(MergeContentTest, FiveFamiliesAndTwoGeneratorFamiliesOfSixToTenTiers)
{
    int families = 0;
    int generatorFamilies = 0;
    for (const auto& itemClass : catalog.GetClasses()) {
        EXPECT_GE(itemClass->GetTopLevel(), 6) << itemClass->name;
        EXPECT_LE(itemClass->GetTopLevel(), 10) << itemClass->name;
        // A set drops repeated sprites, so a family of 8 tiers that uses one picture twice ends
        // with 7 entries and fails the size check.
        std::set<std::string> sprites;
        for (const ResourceTier& tier : itemClass->tiers) {
            EXPECT_TRUE(tier.sprite.starts_with("emoji:")) << itemClass->name;
            sprites.insert(tier.sprite);
        }
        EXPECT_EQ(sprites.size(), itemClass->tiers.size()) << "one picture per tier of " << itemClass->name;
        // The first tier decides the kind of the family. For a generator family the loop below
        // then requires every other tier to be a source as well.
        const bool isGenerator = itemClass->GetTier(1).isSource;
        if (!isGenerator) {
            ++families;
            continue;
        }
        ++generatorFamilies;
        for (const ResourceTier& tier : itemClass->tiers) {
            EXPECT_TRUE(tier.isSource);
            // Without this stop an empty product list would pass, since the loop over it would
            // check nothing.
            ASSERT_FALSE(tier.producedResources.empty());
            for (const SourceProductionInfo& product : tier.producedResources) {
                EXPECT_NE(product.producedResource->name, itemClass->name) << "generators make other things";
                EXPECT_LE(product.producedResourceLevel, 3) << "and low ones";
            }
        }
    }
    EXPECT_GE(families, 5);
    EXPECT_GE(generatorFamilies, 2);
}

TEST_F(MergeContentTest, LevelTableHasTwentyFiveGrowingRows)
{
    const auto table = library.Load<MergeLevelDefinitions>("merge/MergeLevels.json");
    ASSERT_EQ(table->levels.size(), 25u);
    // Starts at 1 because each row is compared with the one before it. Growth is strict, so two
    // equal rows fail.
    for (size_t i = 1; i < table->levels.size(); ++i) {
        EXPECT_GT(table->levels[i].requiredXP, table->levels[i - 1].requiredXP);
        EXPECT_GT(table->levels[i].coinReward, table->levels[i - 1].coinReward);
    }
}

TEST_F(MergeContentTest, StarterLayoutCarriesWhatTheTutorialNeeds)
{
    const auto starter = library.Load<MergeTileMapData>("merge/StarterBoard.json");
    // Stops the test here if the size is wrong, since the fixed indices below would otherwise read
    // past the end.
    ASSERT_EQ(starter->instantiatedResources.size(), 60u);
    const auto& tiles = starter->instantiatedResources;
    for (const ResourceDataObject& tile : tiles)
        if (!tile.IsEmpty()) {
            const ResourceClass* itemClass = catalog.FindByName(tile.resourceName);
            // Has to stop the test on an unknown name, because the class is dereferenced on the
            // next line.
            ASSERT_NE(itemClass, nullptr) << tile.resourceName;
            EXPECT_TRUE(itemClass->HasLevel(tile.level));
        }
    // A mergeable pair on 24 and 25.
    EXPECT_FALSE(tiles[24].IsEmpty());
    EXPECT_EQ(tiles[24].resourceName, tiles[25].resourceName);
    EXPECT_EQ(tiles[24].level, tiles[25].level);
    EXPECT_FALSE(tiles[24].isShadowed || tiles[25].isShadowed);
    // A shadowed item on 12 whose equal partner lies elsewhere on the board, not shadowed.
    EXPECT_TRUE(tiles[12].isShadowed);
    int partners = 0;
    // Tiles 24 and 25 do not count as partners even when they match, so merging that pair cannot
    // use up the only partner of the item on 12.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (i != 12 && i != 24 && i != 25 && tiles[i].resourceName == tiles[12].resourceName &&
            tiles[i].level == tiles[12].level && !tiles[i].isShadowed)
            ++partners;
    EXPECT_GE(partners, 1);
    int generators = 0, shadowed = 0;
    for (const ResourceDataObject& tile : tiles) {
        if (tile.IsEmpty())
            continue;
        shadowed += tile.isShadowed ? 1 : 0;
        // A shadowed generator does not count, because the player needs one that can be pressed
        // from the start. The lookup cannot be null here, as the first loop has already stopped on
        // unknown names.
        if (!tile.isShadowed && catalog.FindByName(tile.resourceName)->GetTier(tile.level).isSource)
            ++generators;
    }
    EXPECT_GE(generators, 1);
    EXPECT_GE(shadowed, 5);
}

// Rewards have to grow strictly within each slot; they are not compared between slots.
TEST_F(MergeContentTest, ThreeSlotsOfTwelveGoalsWithGrowingRewards)
{
    const auto starter = library.Load<MergeTileMapData>("merge/StarterBoard.json");
    for (const char* path : { "merge/OrderSlotA.json", "merge/OrderSlotB.json", "merge/OrderSlotC.json" }) {
        const auto slot = library.Load<MergeQuestSlotScriptable>(path);
        ASSERT_EQ(slot->goals.size(), 12u) << path;
        EXPECT_GT(slot->refillTime, 0.0f);
        for (size_t i = 0; i < slot->goals.size(); ++i) {
            const MergeQuest& goal = slot->goals[i];
            ASSERT_TRUE(goal.resourceClass);
            EXPECT_TRUE(goal.resourceClass->HasLevel(goal.levelOfResource)) << path;
            EXPECT_GE(goal.requiredAmount, 1);
            if (i > 0) {
                // The message counts goals from 1, so a failure at index 3 is reported as goal 4.
                EXPECT_GT(goal.givenDreamPoints, slot->goals[i - 1].givenDreamPoints) << path << " goal " << i + 1;
            }
        }
    }
    // The first slot's first goal is made by merging the starter pair on 24 and 25.
    const auto first = library.Load<MergeQuestSlotScriptable>("merge/OrderSlotA.json");
    const auto& pair = starter->instantiatedResources[24];
    EXPECT_EQ(first->goals[0].resourceClass->name, pair.resourceName);
    // Merging two equal items gives one of the next level, so a starter pair of level 1 needs a
    // first goal of level 2.
    EXPECT_EQ(first->goals[0].levelOfResource, pair.level + 1);
}

} // namespace
} // namespace Modules::Game::Merge
