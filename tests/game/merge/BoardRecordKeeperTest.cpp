/*
 * Checks the object that holds the live board record: single writes touch only their own field,
 * saving and discarding keep the preference store in step, and taking in a stored record applies
 * the restore rules. The operations run from one table, where each case changes the keeper and a
 * plain copy of its record in parallel and then compares the two. The saving tests read back
 * through the store, so the keeper's own memory is not taken as proof. A save writes nothing until
 * a record has been adopted, and nothing once it has been discarded.
 */
#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardRecordKeeper.h"
#include "game/merge/BoardRecordRestore.h"
#include "support/MergeTestContent.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Modules::Game::Merge {
namespace {

class BoardRecordKeeperTest : public Testing::RuntimeFixture {
protected:
    BoardRecordKeeperTest()
    {
        // The limits hold pointers into `classes`, a member of the same fixture, so both stay
        // valid for as long as the test runs.
        limits.catalog = &classes.catalog;
        limits.levels = &classes.levels;
        // Two slots with five goals each, so the sample's slot levels { 1, 3 } are within range
        // and need no padding.
        limits.slotGoalCounts = { 5, 5 };
        limits.supplyCap = 10;
    }

    // A keeper holding a board with a level-2 pot (a generator) on tile 7 and a fruit on tile 8.
    void AdoptSample()
    {
        MergeGameState stored;
        stored.level = 2;
        stored.xp = 12;
        stored.slotLevels = { 1, 3 };
        stored.resourceDataObjects[7] = ResourceDataObject("Pot", 2, false);
        // The generator figures are set after the tile is assigned, because the assignment
        // replaces the whole entry and the named constructor leaves the lifetime at -1.
        stored.resourceDataObjects[7].sourceLifeTime = 4;
        stored.resourceDataObjects[7].resourcesInHold = 1;
        stored.resourceDataObjects[8] = ResourceDataObject("Fruit", 1, false);
        keeper.Adopt(stored, nullptr, limits);
    }

    Testing::Merge::MergeClasses classes = Testing::Merge::MakeMergeClasses();
    BoardLimits limits;
    BoardRecordKeeper keeper;
};

// Each operation changes what it names and nothing else; an index off the board changes nothing.
TEST_F(BoardRecordKeeperTest, EachOperationChangesOnlyWhatItNames)
{
    // `operation` acts on the keeper and `expectedChange` on a copy of the record. An empty
    // `expectedChange` states that the operation must leave the record as it was.
    struct Case {
        const char* name;
        std::function<void(BoardRecordKeeper&)> operation;
        std::function<void(MergeGameState&)> expectedChange;
    };
    // The lambdas capture this item by reference, so it has to be declared before the table and
    // outlive it.
    ResourceDataObject flower("Flowers", 3, true);
    // Two cases grow the slot list. From { 1, 3 }, setting index 3 to goal 2 gives { 1, 3, 1, 2 },
    // with the skipped index 2 filled by goal 1; reserving four slots gives { 1, 3, 1, 1 }.
    const std::vector<Case> cases = {
        { "write a tile", [&](BoardRecordKeeper& k) { k.WriteTile(20, flower); },
          [&](MergeGameState& r) { r.resourceDataObjects[20] = flower; } },
        { "write over a generator", [&](BoardRecordKeeper& k) { k.WriteTile(7, flower); },
          [&](MergeGameState& r) { r.resourceDataObjects[7] = flower; } },
        { "clear a tile", [](BoardRecordKeeper& k) { k.ClearTile(8); },
          [](MergeGameState& r) { r.resourceDataObjects[8] = ResourceDataObject(); } },
        { "write the last tile", [&](BoardRecordKeeper& k) { k.WriteTile(59, flower); },
          [&](MergeGameState& r) { r.resourceDataObjects[59] = flower; } },
        { "write before the first tile", [&](BoardRecordKeeper& k) { k.WriteTile(-1, flower); }, [](MergeGameState&) {} },
        { "write past the last tile", [&](BoardRecordKeeper& k) { k.WriteTile(60, flower); }, [](MergeGameState&) {} },
        { "clear past the last tile", [](BoardRecordKeeper& k) { k.ClearTile(60); }, [](MergeGameState&) {} },
        { "generator lifetime", [](BoardRecordKeeper& k) { k.SetTileLifeTime(7, 3); },
          [](MergeGameState& r) { r.resourceDataObjects[7].sourceLifeTime = 3; } },
        { "generator hold", [](BoardRecordKeeper& k) { k.SetTileHold(7, 2); },
          [](MergeGameState& r) { r.resourceDataObjects[7].resourcesInHold = 2; } },
        { "generator storage count", [](BoardRecordKeeper& k) { k.SetTileStorageCount(7, 2); },
          [](MergeGameState& r) { r.resourceDataObjects[7].sourceStorageCount = 2; } },
        { "generator figures off the board", [](BoardRecordKeeper& k) {
              // One index below the board, one just past its last tile 59 and one far beyond it,
              // each through a different setter.
              k.SetTileLifeTime(-5, 1);
              k.SetTileHold(60, 1);
              k.SetTileStorageCount(1000, 1); },
          [](MergeGameState&) {} },
        { "progress", [](BoardRecordKeeper& k) { k.SetProgress(3, 40); },
          [](MergeGameState& r) {
              r.level = 3;
              r.xp = 40;
          } },
        { "a slot's goal", [](BoardRecordKeeper& k) { k.SetSlotLevel(0, 4); },
          [](MergeGameState& r) { r.slotLevels[0] = 4; } },
        { "a goal of a slot not yet listed", [](BoardRecordKeeper& k) { k.SetSlotLevel(3, 2); },
          [](MergeGameState& r) { r.slotLevels = { 1, 3, 1, 2 }; } },
        { "more slots start at goal 1", [](BoardRecordKeeper& k) { k.ReserveSlots(4); },
          [](MergeGameState& r) { r.slotLevels = { 1, 3, 1, 1 }; } },
        { "fewer slots keep every goal", [](BoardRecordKeeper& k) { k.ReserveSlots(1); }, [](MergeGameState&) {} },
        { "tutorial stage", [](BoardRecordKeeper& k) { k.SetTutorialStage(1); },
          [](MergeGameState& r) { r.tutorialStage = 1; } },
        { "supply count", [](BoardRecordKeeper& k) { k.SetSupplyStorageCount(6); },
          [](MergeGameState& r) { r.supplyStorageCount = 6; } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Adopting again replaces what the previous case changed, so the cases do not depend on
        // their order.
        AdoptSample();
        // The copy comes from the keeper and not from the sample's literals, so anything adopting
        // adjusts is on both sides of the comparison.
        MergeGameState expected = keeper.Get();
        test.operation(keeper);
        test.expectedChange(expected);
        EXPECT_EQ(keeper.Get(), expected);
    }
}

TEST_F(BoardRecordKeeperTest, SaveStoresTheRecordStampedAndWithTheXpBeingCounted)
{
    keeper.Save(50, nullptr);
    EXPECT_FALSE(GetStore().HasKey(MergeGameState::StoreKey)) << "nothing is saved before a record was taken in";

    AdoptSample();
    // The sample holds 12 XP, so the 30 passed here is the higher figure and must win.
    keeper.Save(30, nullptr);
    std::optional<MergeGameState> stored = BoardRecordKeeper::ReadStored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->lastSaveTime.has_value());
    EXPECT_EQ(stored->xp, 30) << "XP still counted up on the bar is saved as gained";
    // The keeper's own record has to take the time stamp and the raised XP as well, not just the
    // text that goes into the store.
    EXPECT_EQ(*stored, keeper.Get());

    // The keeper already holds 30 from the save before, so 5 loses against it. Had that save
    // raised only the stored text, 12 would be written here.
    keeper.Save(5, nullptr);
    EXPECT_EQ(BoardRecordKeeper::ReadStored()->xp, 30) << "a lower figure never takes XP away";

    keeper.Discard();
    EXPECT_FALSE(keeper.HasRecord());
    EXPECT_FALSE(GetStore().HasKey(MergeGameState::StoreKey)) << "a reset deletes the stored board";
    keeper.Save(30, nullptr);
    EXPECT_FALSE(GetStore().HasKey(MergeGameState::StoreKey)) << "a discarded record is not saved again";
}

TEST_F(BoardRecordKeeperTest, AdoptRestoresTheStoredRecordOrMakesANewBoard)
{
    MergeGameState damaged;
    damaged.level = 0;
    damaged.resourceDataObjects[4] = ResourceDataObject("NoSuchItem", 1, false);
    keeper.Adopt(damaged, nullptr, limits);
    // Comparing with the restore function keeps its exact repairs out of this test; it only pins
    // that adopting goes through them.
    EXPECT_EQ(keeper.Get(), RestoreBoardRecord(damaged, limits)) << "a stored record is made sound for the board";
    EXPECT_TRUE(keeper.HasRecord());

    // With neither a stored record nor a starter layout, the keeper must still end up with a
    // usable new board.
    keeper.Adopt(std::nullopt, nullptr, limits);
    EXPECT_EQ(keeper.Get(), MakeNewBoardRecord(nullptr, limits));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "It was null"));
}

TEST_F(BoardRecordKeeperTest, UnreadableStoredTextGivesNothingAndIsKeptAside)
{
    GetStore().SetString(MergeGameState::StoreKey, "{not json");
    EXPECT_FALSE(BoardRecordKeeper::ReadStored());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "We got this bro"));
    bool isKeptAside = false;
    // The part of the key after the dash is not fixed here, so the entries are searched by prefix.
    for (const Engine::PreferenceEntry& entry : GetStore().Entries())
        isKeptAside = isKeptAside || entry.key.starts_with("merge_game_state.unreadable-");
    EXPECT_TRUE(isKeptAside) << "the unreadable text is kept under a key of its own";
    GetStore().SetString(MergeGameState::StoreKey, WriteBoardRecord(MergeGameState()));
    // An empty optional never equals a record, so this also proves that the text was readable. The
    // earlier bad text does not block later reads.
    EXPECT_EQ(BoardRecordKeeper::ReadStored(), MergeGameState());
}

} // namespace
} // namespace Modules::Game::Merge
