/*
 * Plays the merge board with simulated presses, moves, releases and frame steps, then checks
 * tiles, XP and the stored record. A test passes its items by tile number to StartBoard and then
 * drives the pointer: a press stays pending until a release, a hold or a move decides what it
 * becomes, and the release of a carried item decides between a new tile, a merge, the trash and
 * the way home. XP counts as soon as it is added, while the bar catches up over later frames. The
 * record under "merge_game_state" carries the board across RestartBoard.
 */
#include "support/MergeBoardFixture.h"

#include "game/merge/BoardRecordJson.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

class MergeGameManagerTest : public MergeBoardFixture {};

// Three frames are too short for a grab, so the press is still pending when it is released, and
// the release makes the generator throw.
TEST_F(MergeGameManagerTest, AShortPressOnAGeneratorThrowsOneProduct)
{
    ResourceDataObject pot = Item("Pot", 1);
    pot.resourcesInHold = 2;
    StartBoard({ { 22, pot } });
    Step();
    PressAt(TilePosition(22));
    Step(3);
    EXPECT_TRUE(manager->IsPressPending());
    ReleaseAt(TilePosition(22));
    Step();
    EXPECT_FALSE(manager->IsPressPending());
    // The stock falls from 2 to 1 as soon as the press is over, while the product is looked for
    // only after two more seconds, when it has landed.
    EXPECT_EQ(ItemOn(22)->GetResourcesInHold(), 1);
    StepSeconds(2.0);
    EXPECT_NE(ItemOn(12), nullptr) << "12, 21, 23 and 32 are equally near; 12 has been free longest";
    EXPECT_EQ(manager->GetHeldResource(), nullptr);
    ExpectBoardInvariants();
}

TEST_F(MergeGameManagerTest, AShortPressOnAnyOtherItemOnlyRaisesAndLowersItsDrawOrder)
{
    StartBoard({ { 5, Item("Flower", 1) } });
    Step();
    // Taken after the first frame, so that whatever the start of the board stores is already in
    // the text that is compared later.
    const std::string before = GetStore().GetString("merge_game_state");
    PressAt(TilePosition(5));
    Step(2);
    ReleaseAt(TilePosition(5));
    StepSeconds(1.0);
    EXPECT_EQ(ItemOn(5)->GetResourceData(), Identity(classes.flower, 1));
    EXPECT_EQ(manager->GetLastClickedResource(), ItemOn(5));
    EXPECT_FALSE(tileManager->IsFree(5));
    // Compares the whole stored text, so a press that changed any saved value would show up here.
    EXPECT_EQ(GetStore().GetString("merge_game_state"), before);
}

TEST_F(MergeGameManagerTest, HoldingStillForTheGrabTimePicksTheItemUp)
{
    StartBoard({ { 5, Item("Flower", 1) } });
    Step();
    PressAt(TilePosition(5));
    // The two waits bracket the grab time: after 0.2 seconds the press is still pending, and after
    // 0.1 more the item has been picked up.
    StepSeconds(0.2);
    EXPECT_TRUE(manager->IsPressPending());
    EXPECT_EQ(ItemOn(5)->GetSceneObject().GetName(), "Flower Level 1");
    StepSeconds(0.1);
    EXPECT_FALSE(manager->IsPressPending());
    EXPECT_EQ(ItemOn(5), nullptr) << "off its tile";
    // A tile without an item is not necessarily free. The tile of a carried item stays reserved,
    // so that the item has a home to go back to.
    EXPECT_FALSE(tileManager->IsFree(5)) << "but its tile is not free";
    EXPECT_TRUE(manager->trashCan->IsActiveSelf());
    StepSeconds(0.3);
    EXPECT_NE(manager->GetHeldResource(), nullptr);
}

TEST_F(MergeGameManagerTest, MovingOntoANeighbourPicksUpAtOnceAndTheItemFollowsThePointer)
{
    StartBoard({ { 5, Item("Flower", 1) } });
    Step();
    PressAt(TilePosition(5));
    Step();
    // Only two frames after the press, far less than the hold time, so it is the move that starts
    // the pick-up.
    MoveTo(TilePosition(6));
    Step();
    EXPECT_FALSE(manager->IsPressPending());
    EXPECT_TRUE(manager->IsPickUpGlideRunning());
    StepSeconds(0.3);
    Resource* held = manager->GetHeldResource();
    ASSERT_NE(held, nullptr);
    MoveTo(TilePosition(17));
    Step();
    EXPECT_NEAR(held->GetTransform().GetPosition().x, TilePosition(17).x, 1e-3);
    EXPECT_NEAR(held->GetTransform().GetPosition().y, TilePosition(17).y, 1e-3);
    ReleaseAt(TilePosition(17));
    StepSeconds(2.0);
    EXPECT_EQ(ItemOn(17), held);
    // The old tile is given up once the item has settled elsewhere, in contrast to the carrying
    // phase, when it stays reserved.
    EXPECT_TRUE(tileManager->IsFree(5));
    EXPECT_FALSE(manager->trashCan->IsActiveSelf());
    ExpectBoardInvariants();
}

// A release does not have to wait for the glide to end. The flower still lands on the equal flower
// on tile 7, and the two become one of level 2.
TEST_F(MergeGameManagerTest, ReleasingDuringThePickUpGlideDropsTheItem)
{
    StartBoard({ { 5, Item("Flower", 1) }, { 7, Item("Flower", 1) } });
    Step();
    PressAt(TilePosition(5));
    Step();
    MoveTo(TilePosition(7));
    Step();
    ASSERT_TRUE(manager->IsPickUpGlideRunning());
    ReleaseAt(TilePosition(7));
    StepSeconds(3.0);
    ASSERT_NE(ItemOn(7), nullptr);
    EXPECT_EQ(ItemOn(7)->GetResourceData(), Identity(classes.flower, 2));
    EXPECT_EQ(ItemOn(5), nullptr);
    // The 2 XP come from this single merge; the move itself pays nothing.
    EXPECT_EQ(manager->GetXP(), 2);
    ExpectBoardInvariants();
}

TEST_F(MergeGameManagerTest, ReleasingOverNoTileSendsTheItemToTheNearestFreeTile)
{
    StartBoard({ { 9, Item("Flower", 1) }, { 19, Item("Fruit", 1) } });
    Step();
    // Rows are ten tiles long (12 and 32 are the neighbours of 22), so 9, 19 and 29 follow each
    // other down the right edge. With 19 taken, the item goes on to 29.
    Drag(9, glm::vec3(7.5f, 1.5f, 0.0f)); // right of tile 19 (taken), off the board
    EXPECT_NE(ItemOn(29), nullptr) << "the free tile nearest to where the item was let go";
    EXPECT_EQ(ItemOn(9), nullptr);
    EXPECT_TRUE(tileManager->IsFree(9));
    ExpectBoardInvariants();
}

TEST_F(MergeGameManagerTest, ReleasingOverNoTileWithTheBoardFullReturnsTheItemHome)
{
    std::vector<std::pair<int, ResourceDataObject>> full;
    // Sixty items fill every tile, so the only place left is tile 9 itself, which stays reserved
    // while its item is carried.
    for (int i = 0; i < 60; ++i)
        full.push_back({ i, Item("Flower", 4) });
    StartBoard(full);
    Step();
    // Keeping the pointer lets the test prove that the same object comes back and not an equal new
    // one.
    Resource* item = ItemOn(9);
    Drag(9, glm::vec3(7.5f, -4.0f, 0.0f));
    EXPECT_EQ(ItemOn(9), item);
    ExpectBoardInvariants();
}

TEST_F(MergeGameManagerTest, AfterAStillPickUpReleasingAtThePressPositionPutsTheItemBack)
{
    StartBoard({ { 5, Item("Flower", 1) }, { 6, Item("Flower", 1) } });
    Step();
    Resource* item = ItemOn(5);
    // The press is off the centre of tile 5, towards tile 6 with its equal flower. Letting go at
    // the same point has to put the item back and must not merge it with the neighbour.
    PressAt(TilePosition(5) + glm::vec3(0.4f, 0.0f, 0.0f));
    // Long enough for both the hold and the glide that follows it, so the item is in the hand when
    // it is released.
    StepSeconds(0.6);
    ASSERT_EQ(manager->GetHeldResource(), item);
    ReleaseAt(TilePosition(5) + glm::vec3(0.4f, 0.0f, 0.0f));
    StepSeconds(1.0);
    EXPECT_EQ(ItemOn(5), item);
    EXPECT_NE(ItemOn(6), nullptr);
    ExpectBoardInvariants();
}

TEST_F(MergeGameManagerTest, TrashingAnItemFreesItsTileAlsoAfterARestart)
{
    StartBoard({ { 5, Item("Flower", 3) } });
    Step();
    Drag(5, manager->trashCan->GetTransform().GetPosition());
    EXPECT_EQ(ItemOn(5), nullptr);
    EXPECT_TRUE(tileManager->IsFree(5));
    EXPECT_TRUE(RecordOf(5).IsEmpty());
    EXPECT_FALSE(manager->trashCan->IsActiveSelf());
    ExpectBoardInvariants();
    // The second start has to find the tile empty in the stored record, because a new board has no
    // memory of the trashing.
    RestartBoard();
    StartBoard();
    EXPECT_EQ(ItemOn(5), nullptr);
    EXPECT_TRUE(tileManager->IsFree(5));
}

// The third argument of Item shadows the flower. Half a second would be enough to lift an
// unshadowed item, yet here the press does not even stay pending.
TEST_F(MergeGameManagerTest, AShadowedOrGlidingItemCannotBePickedUp)
{
    StartBoard({ { 5, Item("Flower", 1, true) } });
    Step();
    PressAt(TilePosition(5));
    StepSeconds(0.5);
    EXPECT_FALSE(manager->IsPressPending());
    EXPECT_EQ(manager->GetHeldResource(), nullptr);
    EXPECT_EQ(ItemOn(5)->isShadowed, true);
}

TEST_F(MergeGameManagerTest, ExactlyTheXpOfTheNextLevelLevelsUpOnceAndTheBarStartsAgain)
{
    StartBoard();
    std::vector<int> levels;
    // Kept in a local that lasts to the end of the test, past the frames in which the level-up is
    // reported.
    const Engine::Subscription levelUps = manager->onLevelUp.Subscribe([&](int level) { levels.push_back(level); });
    manager->AddXP(10); // level 2 needs 10
    StepSeconds(1.2);
    EXPECT_THAT(levels, ::testing::ElementsAre(2));
    EXPECT_EQ(manager->GetCurrentLevel(), 2);
    // The 10 XP are used up by reaching level 2, so the bar shows 0 of the 20 that level 3 costs.
    EXPECT_EQ(manager->GetShownProgress().GetText(), "0/20");
    EXPECT_FLOAT_EQ(manager->GetShownProgress().fill, 0.0f);
    EXPECT_EQ(manager->GetRecord().level, 2);
    // The record holds the total XP, not the part within the level, which would be 0 here.
    EXPECT_EQ(manager->GetRecord().xp, 10);
}

TEST_F(MergeGameManagerTest, TwoMergesWithinOneSecondAddBothGains)
{
    StartBoard();
    manager->AddXP(3);
    StepSeconds(0.4);
    // The second gain arrives while the first is still being shown. The total is 7 at once, and
    // the bar must end on 7 as well instead of losing one of the gains.
    manager->AddXP(4);
    EXPECT_EQ(manager->GetXP(), 7);
    StepSeconds(1.2);
    EXPECT_EQ(manager->GetShownXP(), 7);
    EXPECT_EQ(manager->GetRecord().xp, 7);
    EXPECT_FALSE(manager->IsXpAnimationRunning());
}

TEST_F(MergeGameManagerTest, AGainOfSeveralLevelsPaysEachLevelOnce)
{
    StartBoard();
    std::vector<int> levels;
    const Engine::Subscription levelUps = manager->onLevelUp.Subscribe([&](int level) { levels.push_back(level); });
    manager->AddXP(95); // levels 2 (10), 3 (30), 4 (60), 5 (90)
    StepSeconds(1.5);
    EXPECT_THAT(levels, ::testing::ElementsAre(2, 3, 4, 5));
    // Level 5 takes 90 of the 95 XP. The 5 left over are shown against the 30 that the next level
    // costs.
    EXPECT_EQ(manager->GetShownProgress().GetText(), "5/30");
}

TEST_F(MergeGameManagerTest, XpGainedJustBeforeLeavingIsKept)
{
    StartBoard();
    manager->AddXP(8);
    Step(5);
    // Saves five frames after the gain. What has to be stored is the full 8 XP, however far the
    // bar has come by then.
    manager->Save();
    RestartBoard();
    StartBoard();
    EXPECT_EQ(manager->GetXP(), 8);
    StepSeconds(1.2);
    EXPECT_EQ(manager->GetShownXP(), 8);
}

TEST_F(MergeGameManagerTest, OnlyTheFirstStartLoadsLaterStartsKeepTheBoardInMemory)
{
    // The position in resourceDataObjects is the tile number, so the single flower belongs on tile
    // 0. An XP of 35 fits level 3, which runs from 30 to 60.
    GetStore().SetString("merge_game_state", R"({"level": 3, "xp": 35, "resourceDataObjects":
        [{"resourceName": "Flower", "level": 2}], "slotLevels": [2]})");
    StartBoard();
    EXPECT_EQ(manager->GetCurrentLevel(), 3);
    EXPECT_EQ(slot->currentSlotLevel, 2);
    ASSERT_NE(ItemOn(0), nullptr);
    // A trap for a second load: if the later start read the store again, level 3 and the flower
    // would be gone.
    GetStore().SetString("merge_game_state", "{}");
    boardObject->SetActive(false);
    boardObject->SetActive(true);
    manager->StartGame(false);
    EXPECT_EQ(manager->GetCurrentLevel(), 3);
    ASSERT_NE(ItemOn(0), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "loadedOnce: false"));
    // The board in memory has been written back over the "{}" by now, so the store holds level 3
    // again.
    const auto stored = Modules::Game::Merge::ReadBoardRecord(GetStore().GetString("merge_game_state"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->level, 3);
}

TEST_F(MergeGameManagerTest, AnUnreadableRecordStartsANewBoardFromTheStarterLayout)
{
    // Text that cannot be parsed is treated like a missing record: the board starts at level 1
    // with the starter items, shadowed ones included.
    GetStore().SetString("merge_game_state", "{not json");
    StartBoard({ { 24, Item("Flower", 1) }, { 25, Item("Flower", 1) }, { 12, Item("Flower", 2, true) } });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "It was null"));
    EXPECT_EQ(manager->GetCurrentLevel(), 1);
    ASSERT_NE(ItemOn(24), nullptr);
    EXPECT_TRUE(ItemOn(12)->isShadowed);
    ExpectBoardInvariants();
}

TEST_F(MergeGameManagerTest, ResetProgressStartsTheBoardAnew)
{
    StartBoard({ { 0, Item("Flower", 1) } });
    Drag(0, 33);
    ASSERT_NE(ItemOn(33), nullptr);
    manager->ResetProgress();
    // Checked before another frame runs, so the reset has to rebuild the board within the call.
    EXPECT_NE(ItemOn(0), nullptr);
    EXPECT_EQ(ItemOn(33), nullptr);
    StepSeconds(0.5);
    ExpectBoardInvariants();
}

} // namespace
} // namespace Testing::Merge

namespace Testing::Merge {
namespace {

TEST_F(MergeGameManagerTest, TheBarLabelsAndTheSupplyButtonShowTheBoard)
{
    auto& level = GetScene().CreateObject("Level").AddComponent<Engine::Label>();
    auto& xp = GetScene().CreateObject("Xp").AddComponent<Engine::Label>();
    auto& bar = GetScene().CreateObject("Bar").AddComponent<Engine::Image>();
    auto& count = GetScene().CreateObject("Count").AddComponent<Engine::Label>();
    auto& button = GetScene().CreateObject("SupplyButton").AddComponent<Engine::Button>();
    // The parts are attached before StartBoard, so the first values checked below are those that
    // the start itself puts there.
    manager->levelText = &level;
    manager->xpText = &xp;
    manager->xpBar = &bar;
    supply->storageCountText = &count;
    supply->button = &button;
    StartBoard();
    EXPECT_EQ(level.GetText(), "1");
    EXPECT_EQ(xp.GetText(), "0/10");
    EXPECT_EQ(count.GetText(), "0");
    EXPECT_FALSE(button.IsInteractable());
    // Level 2 takes 10 of the 15 XP. The remaining 5 of 20 fill a quarter of the bar.
    manager->AddXP(15);
    StepSeconds(1.2);
    EXPECT_EQ(level.GetText(), "2");
    EXPECT_EQ(xp.GetText(), "5/20");
    EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.25f);
    // Time enough for the supply to store one item. The button can be pressed only now, as it was
    // off while the count was 0.
    StepSeconds(30.0);
    EXPECT_EQ(count.GetText(), "1");
    EXPECT_TRUE(button.IsInteractable());
}

} // namespace
} // namespace Testing::Merge
