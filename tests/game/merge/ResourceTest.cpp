/*
 * Exercises the board's items and its supply: merging, pushing aside, freeing shadowed items,
 * producing, throwing and wearing out. A test either hands its items to StartBoard or stores a
 * record with a chosen save time first and lets StartBoard load it, which is the way to test
 * catch-up. It then acts on the items directly, steps the time on, and checks the live items
 * against the saved record, since both must tell the same story.
 */
#include "support/MergeBoardFixture.h"

#include "game/merge/BoardRecordJson.h"

#include "engine/core/Calendar.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

// Adds a way to start from a stored record of a given age; it has to be called before StartBoard,
// which reads the record.
class ResourceTest : public MergeBoardFixture {
protected:
    // A record saved some seconds before "now", so catch-up production has something to make up.
    void StoreRecordSavedSecondsAgo(int seconds, const std::vector<std::pair<int, ResourceDataObject>>& tiles,
                                    int supplyCount = 0)
    {
        // Tiles that the list does not name keep the entry of a new record.
        Modules::Game::Merge::MergeGameState record;
        for (const auto& [index, entry] : tiles)
            record.resourceDataObjects[static_cast<size_t>(index)] = entry;
        record.slotLevels = { 1 };
        record.supplyStorageCount = supplyCount;
        // The negative offset moves the save time into the past. With 0 seconds there is no full
        // period to make up, so the stored hold and lifetime are what the test starts from.
        record.lastSaveTime = Engine::Calendar::Now().AddSeconds(-seconds);
        GetStore().SetString("merge_game_state", Modules::Game::Merge::WriteBoardRecord(record));
    }
};

TEST_F(ResourceTest, MergeRuleTable)
{
    StartBoard({ { 0, Item("Flower", 1) }, { 1, Item("Flower", 1) }, { 2, Item("Flower", 2) }, { 3, Item("Fruit", 1) }, { 4, Item("Flower", 4) }, { 5, Item("Flower", 4) } });
    EXPECT_TRUE(ItemOn(0)->IsMergeable(*ItemOn(1)));
    EXPECT_FALSE(ItemOn(0)->IsMergeable(*ItemOn(0))) << "never with itself";
    EXPECT_FALSE(ItemOn(0)->IsMergeable(*ItemOn(2))) << "other level";
    EXPECT_FALSE(ItemOn(0)->IsMergeable(*ItemOn(3))) << "other class";
    EXPECT_FALSE(ItemOn(4)->IsMergeable(*ItemOn(5))) << "top tier";
    // Switched off last, because the checks above need item 0 to be active. The pair 0 and 1 could
    // merge before, so the flag alone makes the difference.
    ItemOn(0)->isActive = false;
    EXPECT_FALSE(ItemOn(0)->IsMergeable(*ItemOn(1))) << "switched off";
}

TEST_F(ResourceTest, TopTierItemsPushAsideInsteadOfMerging)
{
    StartBoard({ { 0, Item("Flower", 4) }, { 1, Item("Flower", 4) } });
    Resource* moving = ItemOn(0);
    Resource* occupant = ItemOn(1);
    // Drop is called without a pick-up, so the tile has to let go of the item by hand. It also
    // leaves tile 0 empty, yet the occupant pushed off tile 1 must not end up there.
    tiles[0]->SetResourceHeld(nullptr);
    moving->Drop(tiles[1]);
    StepSeconds(3.0);
    EXPECT_EQ(ItemOn(1), moving);
    EXPECT_NE(occupant->holderTileIndex, 1);
    EXPECT_NE(occupant->holderTileIndex, 0);
    EXPECT_EQ(manager->GetXP(), 0);
    ExpectBoardInvariants();
}

TEST_F(ResourceTest, ShadowedItemsStayOutOfTheIndexAndOnlyAnEqualItemFreesThem)
{
    StartBoard({ { 0, Item("Flower", 2) }, { 1, Item("Flower", 2, true) }, { 2, Item("Fruit", 1) } });
    // Two level 2 flowers lie on the board, but the lookup lists one: the shadowed flower on tile
    // 1 is left out.
    const auto* twos = tileManager->FindResources(Identity(classes.flower, 2));
    ASSERT_NE(twos, nullptr);
    EXPECT_EQ(twos->size(), 1u);
    EXPECT_TRUE(ItemOn(1)->isShadowed);

    Resource* other = ItemOn(2);
    tiles[2]->SetResourceHeld(nullptr);
    other->Drop(tiles[1]);
    StepSeconds(3.0);
    EXPECT_EQ(ItemOn(2), other) << "a different item goes back home";
    EXPECT_TRUE(ItemOn(1)->isShadowed);

    Resource* partner = ItemOn(0);
    tiles[0]->SetResourceHeld(nullptr);
    partner->Drop(tiles[1]);
    StepSeconds(3.0);
    ASSERT_NE(ItemOn(1), nullptr);
    // The shadowed flower counts as a full partner: two of level 2 give one of level 3, and the
    // shadow is gone from both the item and the record.
    EXPECT_EQ(ItemOn(1)->GetResourceData(), Identity(classes.flower, 3));
    EXPECT_FALSE(ItemOn(1)->isShadowed);
    EXPECT_FALSE(RecordOf(1).isShadowed);
    ExpectBoardInvariants();
}

TEST_F(ResourceTest, GeneratorCatchesUpForTheTimeSinceTheLastSave)
{
    // 3 products at most, one per 10 s; saved 25 s ago with none waiting: 2 are waiting now.
    StoreRecordSavedSecondsAgo(25, { { 0, Item("Pot", 1) } });
    StartBoard();
    ASSERT_NE(ItemOn(0), nullptr);
    EXPECT_EQ(ItemOn(0)->GetResourcesInHold(), 2);
    EXPECT_EQ(RecordOf(0).resourcesInHold, 2);
    EXPECT_EQ(RecordOf(0).sourceStorageCount, 2);
    EXPECT_EQ(ItemOn(0)->sourceLifeTime, 5) << "catch-up uses no lifetime";
    EXPECT_TRUE(ItemOn(0)->IsCollectableAnimationRunning());
    // One period in play takes the hold from 2 to 3 and, unlike catch-up, the lifetime from 5 to
    // 4.
    StepSeconds(10.1);
    EXPECT_EQ(ItemOn(0)->GetResourcesInHold(), 3);
    EXPECT_EQ(RecordOf(0).sourceLifeTime, 4);
    // A period that passes with a full hold makes nothing and so costs no lifetime.
    StepSeconds(10.0);
    EXPECT_EQ(ItemOn(0)->GetResourcesInHold(), 3) << "the hold is full";
    EXPECT_EQ(RecordOf(0).sourceLifeTime, 4);
}

TEST_F(ResourceTest, ARecordThatWasNeverSavedMakesUpForNothing)
{
    StartBoard({ { 0, Item("Pot", 1) } });
    EXPECT_EQ(ItemOn(0)->GetResourcesInHold(), 0);
    EXPECT_EQ(supply->GetStorageCount(), 0);
    EXPECT_FALSE(supply->IsPressable());
}

TEST_F(ResourceTest, AThrownProductLandsOnTheFreeTileNearestTheGenerator)
{
    ResourceDataObject pot = Item("Pot", 1);
    pot.resourcesInHold = 2;
    StartBoard({ { 22, pot }, { 23, Item("Fruit", 3) } });
    Resource* generator = ItemOn(22);
    generator->ThrowOutItem();
    generator->ThrowOutItem();
    StepSeconds(2.0);
    // Tile 23 is taken; 21 is the nearest free tile, then 12 (above), as 21 was taken first.
    ASSERT_NE(ItemOn(21), nullptr);
    EXPECT_EQ(ItemOn(21)->GetResourceData(), Identity(classes.flower, 1));
    // Tile 12 is the one above 22 because a row has ten tiles: 22 - 10 = 12.
    ASSERT_NE(ItemOn(12), nullptr);
    EXPECT_EQ(generator->GetResourcesInHold(), 0);
    EXPECT_EQ(RecordOf(21), Item("Flower", 1));
    ExpectBoardInvariants();
}

TEST_F(ResourceTest, AUsedUpGeneratorShrinksAwayOnceItsHoldIsEmptyAndFreesItsTile)
{
    ResourceDataObject pot = Item("Pot", 1);
    // One product waits and one is left to make: after a period the hold is 2 and the lifetime 0,
    // and two throws then empty it.
    pot.resourcesInHold = 1;
    pot.sourceLifeTime = 1;
    StoreRecordSavedSecondsAgo(0, { { 0, pot } });
    StartBoard();
    Resource* generator = ItemOn(0);
    StepSeconds(10.1); // the last product of its life
    EXPECT_EQ(generator->GetResourcesInHold(), 2);
    EXPECT_EQ(generator->sourceLifeTime, 0);
    generator->ThrowOutItem();
    // Longer than the one-second shrink, so a generator that began to shrink with a product still
    // waiting would be gone by the check.
    StepSeconds(1.5);
    EXPECT_NE(ItemOn(0), nullptr) << "one product still waits";
    generator->ThrowOutItem();
    StepSeconds(0.5);
    EXPECT_NE(ItemOn(0), nullptr) << "shrinking over one second";
    // 0.5 and 0.7 seconds make 1.2, just past the end of the shrink.
    StepSeconds(0.7);
    EXPECT_EQ(ItemOn(0), nullptr);
    EXPECT_TRUE(tileManager->IsFree(0));
    EXPECT_TRUE(RecordOf(0).IsEmpty());
    ExpectBoardInvariants();
}

TEST_F(ResourceTest, AGeneratorSavedUsedUpStartsAgainWithItsFullLifetime)
{
    ResourceDataObject pot = Item("Pot", 2);
    // A stored lifetime of 0 is not taken as it stands: loading sets it back to the full 5, in the
    // item and in the record.
    pot.sourceLifeTime = 0;
    StoreRecordSavedSecondsAgo(0, { { 0, pot } });
    StartBoard();
    EXPECT_EQ(ItemOn(0)->sourceLifeTime, 5);
    EXPECT_EQ(RecordOf(0).sourceLifeTime, 5);
}

TEST_F(ResourceTest, SupplyFillsUpToItsCapAndGreysOutWhenEmpty)
{
    // One stored item and three periods would make 4, which the cap cuts to 3.
    StoreRecordSavedSecondsAgo(95, {}, 1); // three periods of 30 s, but room for two only
    StartBoard();
    EXPECT_EQ(supply->GetStorageCount(), 3);
    EXPECT_TRUE(supply->IsPressable());
    StepSeconds(31.0);
    EXPECT_EQ(supply->GetStorageCount(), 3) << "at its cap";
    for (int i = 0; i < 3; ++i) {
        supply->ThrowOutItem();
        Step();
    }
    EXPECT_EQ(supply->GetStorageCount(), 0);
    EXPECT_FALSE(supply->IsPressable());
    EXPECT_EQ(manager->GetRecord().supplyStorageCount, 0);
    // Time for the three thrown items to land before the tiles are counted.
    StepSeconds(2.0);
    int basics = 0;
    for (int i = 0; i < 60; ++i)
        if (ItemOn(i)) {
            EXPECT_EQ(ItemOn(i)->level, 1);
            ++basics;
        }
    EXPECT_EQ(basics, 3);
    supply->ThrowOutItem();
    EXPECT_EQ(supply->GetStorageCount(), 0);
    // With the 2 seconds above, a little over 32 have passed since the throws made room: enough
    // for one period of 30 seconds, too short for two.
    StepSeconds(30.0);
    EXPECT_EQ(supply->GetStorageCount(), 1);
    EXPECT_TRUE(supply->IsPressable());
    ExpectBoardInvariants();
}

TEST_F(ResourceTest, SupplyKeepsItsItemWhenNoTileIsFree)
{
    std::vector<std::pair<int, ResourceDataObject>> full;
    for (int i = 0; i < 60; ++i)
        full.push_back({ i, Item("Flower", 4) });
    // 30 seconds are one full period, so catch-up gives the supply the one item that the test
    // tries to throw.
    StoreRecordSavedSecondsAgo(30, full);
    StartBoard();
    ASSERT_EQ(supply->GetStorageCount(), 1);
    supply->ThrowOutItem();
    // The count must not drop when the throw finds no tile, or the item would be lost.
    EXPECT_EQ(supply->GetStorageCount(), 1);
}

} // namespace
} // namespace Testing::Merge
