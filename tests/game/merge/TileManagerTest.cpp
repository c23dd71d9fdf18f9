#include "support/MergeBoardFixture.h"

#include "game/merge/BoardRecordJson.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

class TileManagerTest : public MergeBoardFixture {};

TEST_F(TileManagerTest, NearestFreeTileWinsAndTheEarlierFreedWinsATie)
{
    StartBoard();
    // All tiles are free, in index order: from the midpoint of tiles 0 and 1, tile 0 came first.
    const glm::vec3 between = (TilePosition(0) + TilePosition(1)) * 0.5f;
    EXPECT_EQ(tileManager->SearchForClosestFreeTile(between), tiles[0]);
    tileManager->RemoveFreeTile(0);
    // Removing and adding the tile again moves it to the back of the free order, so at equal
    // distance tile 1 now comes first.
    tileManager->AddFreeTile(0); // now freed after tile 1
    EXPECT_EQ(tileManager->SearchForClosestFreeTile(between), tiles[1]);
    Tile* exclude[] = { tiles[1] };
    EXPECT_EQ(tileManager->SearchForClosestFreeTile(between, exclude), tiles[0]);
    // An offset along z is the same for all tiles and so must not change which one is nearest.
    EXPECT_EQ(tileManager->SearchForClosestFreeTile(TilePosition(35) + glm::vec3(0, 0, 50)), tiles[35]);
    for (int i = 0; i < 60; ++i)
        tileManager->RemoveFreeTile(i);
    EXPECT_EQ(tileManager->SearchForClosestFreeTile(between), nullptr);
}

TEST_F(TileManagerTest, DroppingBackOnItsOwnTileChangesNoRecordAndDoesNotSaveAtTheStart)
{
    StartBoard({ { 10, Item("Flower", 1) } });
    Resource* item = ItemOn(10);
    tiles[10]->SetResourceHeld(nullptr); // picked up
    // Clears what the start of the board saved, so that a key found after the drop could only come
    // from the drop.
    GetStore().DeleteKey("merge_game_state");
    item->Drop(tiles[10]);
    EXPECT_FALSE(GetStore().HasKey("merge_game_state"));
    // Even a drop on its own tile goes through a move, so the tile stays inactive until the item
    // has settled.
    EXPECT_FALSE(tiles[10]->isActive);
    StepSeconds(0.1);
    EXPECT_TRUE(tiles[10]->isActive);
    EXPECT_EQ(ItemOn(10), item);
    EXPECT_EQ(RecordOf(10), Item("Flower", 1));
    ExpectBoardInvariants();
}

TEST_F(TileManagerTest, EqualItemsMergeOnArrival)
{
    StartBoard({ { 10, Item("Flower", 1) }, { 14, Item("Flower", 1) } });
    Resource* moving = ItemOn(10);
    tiles[10]->SetResourceHeld(nullptr);
    moving->Drop(tiles[14]);
    // The origin is free as soon as the item is dropped, not when it arrives.
    EXPECT_TRUE(tileManager->IsFree(10));
    StepSeconds(2.0);
    ASSERT_NE(ItemOn(14), nullptr);
    EXPECT_EQ(ItemOn(14)->GetResourceData(), Identity(classes.flower, 2));
    EXPECT_EQ(RecordOf(14), Item("Flower", 2));
    EXPECT_TRUE(RecordOf(10).IsEmpty());
    EXPECT_EQ(manager->GetXP(), 2);
    const auto* ones = tileManager->FindResources(Identity(classes.flower, 1));
    ASSERT_NE(ones, nullptr);
    // The index keeps its entry for the old level as an empty list, which is why the pointer above
    // is not null.
    EXPECT_TRUE(ones->empty());
    const auto stored = Modules::Game::Merge::ReadBoardRecord(GetStore().GetString("merge_game_state"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->resourceDataObjects[14], Item("Flower", 2));
    ExpectBoardInvariants();
}

// The glides are run by the item's own routine, so they can outlive the board that started them.
TEST_F(TileManagerTest, ABoardDestroyedMidGlideIsNeverCalledBack)
{
    StartBoard({ { 10, Item("Flower", 1) }, { 14, Item("Flower", 1) }, { 30, Item("Flower", 2) } });
    Resource* trashed = ItemOn(30);
    const glm::vec3 can = manager->trashCan->GetTransform().GetPosition();
    PressAt(TilePosition(30));
    StepSeconds(0.4);
    MoveTo(can);
    StepSeconds(0.3);
    Resource* moving = ItemOn(10);
    tiles[10]->SetResourceHeld(nullptr);
    moving->Drop(tiles[14]);
    // The item leaves the hand over the can; the board goes at the end of that very frame.
    ReleaseAt(can);
    Engine::Ref<Resource> movingItem(moving), trashedItem(trashed);
    GetScene().Destroy(*tileManager);
    GetScene().Destroy(*manager);
    Step(); // the board saves as it goes
    ASSERT_TRUE(moving->IsGliding());
    ASSERT_TRUE(trashed->IsGliding());
    GetStore().DeleteKey("merge_game_state");
    StepSeconds(4.0);
    // Neither the merge nor the trashing settled, and nothing was saved for a board that is gone.
    EXPECT_FALSE(GetStore().HasKey("merge_game_state"));
    ASSERT_TRUE(movingItem);
    EXPECT_TRUE(trashedItem);
    // An item that outlived its board finds no board, rather than a dangling one.
    movingItem->Drop(nullptr);
    Step();
    EXPECT_FALSE(GetStore().HasKey("merge_game_state"));
}

TEST_F(TileManagerTest, ADifferentOccupantSwapsOnlyWhenTheOriginIsTheOneFreeTile)
{
    std::vector<std::pair<int, ResourceDataObject>> full;
    // Tile 0 gets a Flower of level 1 and tile 5 a Fruit of level 3, so the two cannot merge. With
    // all tiles filled, lifting the item leaves tile 0 as the one free place.
    for (int i = 0; i < 60; ++i)
        full.push_back({ i, Item(i % 2 ? "Fruit" : "Flower", 1 + (i / 2) % 3) });
    StartBoard(full);
    Resource* moving = ItemOn(0);
    Resource* occupant = ItemOn(5);
    tiles[0]->SetResourceHeld(nullptr);
    moving->Drop(tiles[5]);
    StepSeconds(3.0);
    EXPECT_EQ(ItemOn(5), moving);
    EXPECT_EQ(ItemOn(0), occupant);
    ExpectBoardInvariants();
}

TEST_F(TileManagerTest, ADifferentOccupantGoesToTheFreeTileNearestTheTargetNeverTheOrigin)
{
    // Tile 13 is the target; tiles 12 (its neighbour, the origin) and 30 are free besides.
    std::vector<std::pair<int, ResourceDataObject>> layout;
    // Leaving out 30 and 34 and lifting the item from 12 makes three free tiles. Tile 12 lies
    // right beside the target, yet it must be passed over.
    for (int i = 0; i < 60; ++i)
        if (i != 30 && i != 34)
            layout.push_back({ i, Item(i % 2 ? "Fruit" : "Flower", 1 + (i / 2) % 3) });
    StartBoard(layout);
    Resource* moving = ItemOn(12);
    Resource* occupant = ItemOn(13);
    tiles[12]->SetResourceHeld(nullptr);
    moving->Drop(tiles[13]);
    StepSeconds(3.0);
    EXPECT_EQ(ItemOn(13), moving);
    EXPECT_EQ(ItemOn(34), occupant) << "34 is nearer to 13 than 30";
    EXPECT_EQ(ItemOn(12), nullptr);
    EXPECT_TRUE(tileManager->IsFree(12));
    EXPECT_EQ(RecordOf(34).resourceName, occupant->resourceClass->name);
    ExpectBoardInvariants();
}

TEST_F(TileManagerTest, ADropOnATileAnotherMoveHeadsIntoReturnsTheItemHome)
{
    StartBoard({ { 0, Item("Flower", 1) }, { 1, Item("Fruit", 1) } });
    Resource* first = ItemOn(0);
    Resource* second = ItemOn(1);
    tiles[0]->SetResourceHeld(nullptr);
    tiles[1]->SetResourceHeld(nullptr);
    first->Drop(tiles[40]);
    // Tile 40 still looks empty, but the first item is on its way there, so the second goes back
    // to tile 1.
    second->Drop(tiles[40]);
    StepSeconds(3.0);
    EXPECT_EQ(ItemOn(40), first);
    EXPECT_EQ(ItemOn(1), second);
    ExpectBoardInvariants();
}

TEST_F(TileManagerTest, AGlideAcrossTheWholeViewLastsThreeSecondsAndAZeroGlideNoTime)
{
    StartBoard({ { 0, Item("Flower", 1) } });
    Resource* item = ItemOn(0);
    const float width = camera->GetViewSize().x;
    bool arrived = false;
    // Even with a duration of 0 the callback does not run inside the call; it waits for the next
    // step.
    item->GlideTo(item->GetTransform().GetPosition(), 0.0, [&] { arrived = true; });
    EXPECT_FALSE(arrived) << "moves settle in the routine phase";
    Step();
    EXPECT_TRUE(arrived);
    tiles[0]->SetResourceHeld(nullptr);
    // Tile 9 is far right; the item starts a full view width to its left.
    item->GetTransform().SetPosition(TilePosition(9) - glm::vec3(width, 0.0f, 0.0f));
    tileManager->MoveResourceToTile(*item, *tiles[9], true, {});
    StepSeconds(2.9);
    EXPECT_FALSE(tiles[9]->isActive);
    StepSeconds(0.15);
    EXPECT_TRUE(tiles[9]->isActive);
    ExpectBoardInvariants();
}

} // namespace
} // namespace Testing::Merge
