#include "support/MergeBoardFixture.h"

#include "game/merge/BoardRecordJson.h"

#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>

// Items on their way somewhere (gliding to a tile, flying into an order or the trash can, shrinking
// away) against everything else the player can do meanwhile: nothing may be taken twice or lost.
namespace Testing::Merge {
namespace {

class ItemsInMotionTest : public MergeBoardFixture {
protected:
    // A drag from a tile to a point, released, with only one frame after the release: whatever it
    // set off is still under way.
    void DragWithoutSettling(int fromTile, const glm::vec3& to)
    {
        PressAt(TilePosition(fromTile));
        StepSeconds(0.4);
        MoveTo(to);
        StepSeconds(0.3);
        ReleaseAt(to);
        Step();
    }
    // A press that moves at once onto another tile and lets go in the next frame: the item is
    // released close to where it lay, so its glide to the target takes long.
    void FlingWithoutSettling(int fromTile, int toTile)
    {
        PressAt(TilePosition(fromTile));
        Step();
        MoveTo(TilePosition(toTile));
        Step();
        ReleaseAt(TilePosition(toTile));
        Step();
    }
    void ShortPress(int tile)
    {
        PressAt(TilePosition(tile));
        Step();
        ReleaseAt(TilePosition(tile));
        Step();
    }
    static int SortingOrderOf(const Resource& item)
    {
        return item.GetSceneObject().FindComponentInChildren<Engine::SpriteRenderer>(true)->GetSortingOrder();
    }
    // Every tile on the board and in the record agree, once everything has settled.
    void ExpectSettledBoard()
    {
        EXPECT_EQ(board.FindBrokenInvariant(), nullptr);
        EXPECT_EQ(board.FindRecordMismatch(), nullptr);
    }
    // A full board of top-tier fruit (they never merge) with the given items over it.
    static std::vector<std::pair<int, ResourceDataObject>> FullBoard(std::vector<std::pair<int, ResourceDataObject>> items)
    {
        std::vector<std::pair<int, ResourceDataObject>> layout;
        for (int i = 0; i < 60; ++i)
            layout.push_back({ i, Item("Fruit", 3) });
        for (const auto& [index, entry] : items)
            layout[static_cast<size_t>(index)].second = entry;
        return layout;
    }
};

TEST_F(ItemsInMotionTest, AProductLandingOnTheOriginOfAMergeKeepsItsRecord)
{
    ResourceDataObject pot = Item("Pot", 1);
    pot.resourcesInHold = 1;
    StartBoard(FullBoard({ { 0, Item("Flower", 1) }, { 59, Item("Flower", 1) }, { 1, pot } }));
    Step();
    FlingWithoutSettling(0, 59); // a long glide; tile 0 is the one free tile now
    ShortPress(1);               // the pot throws its product onto tile 0
    StepSeconds(4.0);
    ASSERT_NE(ItemOn(0), nullptr);
    EXPECT_EQ(ItemOn(0)->GetResourceData(), Identity(classes.flower, 1));
    EXPECT_EQ(RecordOf(0).resourceName, "Flower");
    EXPECT_EQ(ItemOn(59)->GetResourceData(), Identity(classes.flower, 2));
    ExpectSettledBoard();
}

TEST_F(ItemsInMotionTest, ASwapKeepsTheRecordOfTheItemThatTookTheOrigin)
{
    // The origin is the one free tile at the drop, so the fruit swaps into it.
    StartBoard(FullBoard({ { 0, Item("Flower", 1) }, { 1, Item("Fruit", 1) } }));
    Step();
    DragWithoutSettling(0, TilePosition(1));
    StepSeconds(2.0);
    EXPECT_EQ(ItemOn(0)->GetResourceData(), Identity(classes.fruit, 1));
    EXPECT_EQ(RecordOf(0).resourceName, "Fruit");
    ExpectSettledBoard();
}

TEST_F(ItemsInMotionTest, ATileTakenWhileItsFormerItemFliesIntoTheTrashCanStaysTaken)
{
    StartBoard({ { 0, Item("Flower", 1) }, { 20, Item("Fruit", 1) } });
    Step();
    // Picked up by moving onto the neighbour, then let go over the trash can at once: the flower
    // flies the long way into it.
    PressAt(TilePosition(0));
    Step();
    MoveTo(TilePosition(1));
    Step();
    MoveTo(manager->trashCan->GetTransform().GetPosition());
    Step();
    ReleaseAt(manager->trashCan->GetTransform().GetPosition());
    Step();
    DragWithoutSettling(20, TilePosition(0));
    StepSeconds(4.0);
    ASSERT_NE(ItemOn(0), nullptr);
    EXPECT_EQ(ItemOn(0)->GetResourceData(), Identity(classes.fruit, 1));
    EXPECT_FALSE(tileManager->IsFree(0));
    EXPECT_EQ(RecordOf(0).resourceName, "Fruit");
    ExpectSettledBoard();
}

TEST_F(ItemsInMotionTest, AGeneratorAtTheWorldOriginKeepsItsTileWhenItThrows)
{
    // A thrown product starts where its generator lies, even at the origin of the world.
    tiles[22]->GetTransform().SetPosition(glm::vec3(0.0f));
    ResourceDataObject pot = Item("Pot", 1);
    pot.resourcesInHold = 2;
    StartBoard({ { 22, pot } });
    Step();
    ItemOn(22)->ThrowOutItem();
    StepSeconds(3.0);
    ASSERT_NE(ItemOn(22), nullptr);
    EXPECT_EQ(ItemOn(22)->GetResourceData(), Identity(classes.pot, 1));
    EXPECT_FALSE(tileManager->IsFree(22));
    EXPECT_EQ(RecordOf(22).resourceName, "Pot");
    EXPECT_EQ(RecordOf(22).resourcesInHold, 1);
    ExpectSettledBoard();
}

TEST_F(ItemsInMotionTest, AnOrderTakesOnlySettledItemsAndAGlidingOneStillArrives)
{
    StartBoard({ { 0, Item("Flower", 2) }, { 1, Item("Flower", 2) }, { 2, Item("Flower", 2) }, { 3, Item("Flower", 2) } });
    Step();
    ASSERT_TRUE(slot->isGoalAchieved);
    FlingWithoutSettling(0, 59); // the oldest of the four glides away
    slot->OnClick();
    StepSeconds(4.0);
    ASSERT_NE(ItemOn(59), nullptr);
    EXPECT_TRUE(tiles[59]->isActive);
    EXPECT_EQ(ItemOn(59)->GetResourceData(), Identity(classes.flower, 2));
    for (int i : { 1, 2, 3 })
        EXPECT_EQ(ItemOn(i), nullptr) << "tile " << i;
    ExpectSettledBoard();
}

TEST_F(ItemsInMotionTest, ItemsFlyingIntoAnOrderCanNeitherBeMergedOntoNorPushedAside)
{
    struct Case {
        const char* dropped;
        int level;
    };
    for (const Case c : { Case{ "Flower", 2 }, Case{ "Fruit", 1 } }) {
        RestartBoard();
        GetStore().DeleteAll();
        StartBoard({ { 0, Item("Flower", 2) }, { 1, Item("Flower", 2) }, { 2, Item("Flower", 2) }, { 20, Item(c.dropped, c.level) } });
        Step();
        slot->OnClick();
        DragWithoutSettling(20, TilePosition(0));
        StepSeconds(4.0);
        ASSERT_NE(ItemOn(20), nullptr) << c.dropped << ": the dropped item goes home";
        EXPECT_EQ(ItemOn(20)->resourceClass->name, c.dropped);
        int onBoard = 0;
        for (int i = 0; i < 60; ++i)
            onBoard += ItemOn(i) ? 1 : 0;
        EXPECT_EQ(onBoard, 1) << c.dropped << ": the three delivered items are gone";
        ExpectSettledBoard();
    }
}

TEST_F(ItemsInMotionTest, ADropSentHomeFromAnAwaitedTileStillHidesTheTrashCanAndLowersItsDrawOrder)
{
    StartBoard({ { 30, Item("Fruit", 1) }, { 0, Item("Flower", 1) } });
    Step();
    const int order = SortingOrderOf(*ItemOn(0));
    for (int repeat = 0; repeat < 2; ++repeat) {
        const int from = repeat == 0 ? 30 : 39;
        const int to = repeat == 0 ? 39 : 30;
        FlingWithoutSettling(from, to);           // the fruit glides across the row
        DragWithoutSettling(0, TilePosition(to)); // and the flower is dropped where it is heading
        StepSeconds(4.0);
        ASSERT_NE(ItemOn(0), nullptr);
        EXPECT_EQ(SortingOrderOf(*ItemOn(0)), order) << "repeat " << repeat;
        EXPECT_FALSE(manager->trashCan->IsActiveSelf()) << "repeat " << repeat;
        ExpectSettledBoard();
    }
}

TEST_F(ItemsInMotionTest, AGlideThatReplacesAnotherRunsBothArrivals)
{
    StartBoard({ { 0, Item("Flower", 1) } });
    Step();
    std::vector<std::string> arrivals;
    Resource* item = ItemOn(0);
    item->GlideTo(TilePosition(9), 1.0, [&] { arrivals.push_back("first"); });
    StepSeconds(0.5);
    item->GlideTo(TilePosition(0), 1.0, [&] { arrivals.push_back("second"); });
    StepSeconds(1.5);
    EXPECT_THAT(arrivals, ::testing::ElementsAre("first", "second"));
    EXPECT_FALSE(item->IsGliding());
}

TEST_F(ItemsInMotionTest, AMergedGeneratorStartsAsAFreshGeneratorOfItsTier)
{
    ResourceDataObject worn = Item("Pot", 1);
    worn.sourceLifeTime = 1;
    worn.resourcesInHold = 3;
    StartBoard({ { 0, worn }, { 1, worn } });
    Step();
    DragWithoutSettling(0, TilePosition(1));
    StepSeconds(2.0);
    ASSERT_NE(ItemOn(1), nullptr);
    ASSERT_EQ(ItemOn(1)->GetResourceData(), Identity(classes.pot, 2));
    EXPECT_EQ(ItemOn(1)->sourceLifeTime, 5);
    EXPECT_EQ(ItemOn(1)->GetResourcesInHold(), 0);
    EXPECT_EQ(RecordOf(1).sourceLifeTime, 5);
    EXPECT_EQ(RecordOf(1).resourcesInHold, 0);
}

TEST_F(ItemsInMotionTest, AShrinkingGeneratorCanNeitherBePickedUpNorMerged)
{
    ResourceDataObject last = Item("Pot", 1);
    last.resourcesInHold = 1;
    StartBoard({ { 0, last }, { 1, Item("Pot", 1) } });
    Step();
    ItemOn(0)->sourceLifeTime = 0; // its last product waits
    ShortPress(0);
    ASSERT_TRUE(ItemOn(0)->IsUsedUp());
    DragWithoutSettling(0, TilePosition(1));
    StepSeconds(3.0);
    EXPECT_EQ(ItemOn(0), nullptr);
    ASSERT_NE(ItemOn(1), nullptr);
    EXPECT_EQ(ItemOn(1)->GetResourceData(), Identity(classes.pot, 1));
    EXPECT_EQ(manager->GetXP(), 0);
    ExpectSettledBoard();
}

TEST_F(ItemsInMotionTest, AResetRightAfterAMergeKeepsTheFreshXp)
{
    StartBoard({ { 0, Item("Flower", 1) }, { 1, Item("Flower", 1) } });
    Step();
    DragWithoutSettling(0, TilePosition(1));
    StepSeconds(0.5); // the merge has arrived; its XP is still counting up
    ASSERT_TRUE(manager->IsXpAnimationRunning());
    manager->ResetProgress();
    StepSeconds(1.5);
    EXPECT_EQ(manager->GetRecord().xp, 0);
    EXPECT_EQ(manager->GetRecord().level, 1);
    EXPECT_EQ(manager->GetShownXP(), 0);
    manager->Save();
    EXPECT_EQ(Modules::Game::Merge::ReadBoardRecord(GetStore().GetString("merge_game_state"))->xp, 0);
}

} // namespace
} // namespace Testing::Merge
