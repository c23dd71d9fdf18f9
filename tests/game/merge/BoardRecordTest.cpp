/*
 * Tests the board record as plain data, with no scene running: item equality and defaults, the
 * JSON text, the repair of bad values and the making of a new board. A record is written to text,
 * read back and then restored against the limits. Reading rejects text that is not a JSON object
 * but tolerates bad members, bringing numbers only into the range of an int. Restoring then
 * applies the game's own bounds, such as known classes, top levels, goals per slot and the tile
 * count. That is why several tests check a value once after each step.
 */
#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardRecordRestore.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/ResourceData.h"
#include "support/MergeTestContent.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>

namespace Modules::Game::Merge {
namespace {

using Testing::Merge::MakeMergeClasses;

class BoardRecordTest : public ::testing::Test {
protected:
    BoardRecordTest()
    {
        // Both pointers refer to the fixture's own `classes`, which is built before this
        // constructor body runs.
        limits.catalog = &classes.catalog;
        limits.levels = &classes.levels;
        // The third slot has a shorter goal list than the others, which lets the tests tell a
        // bound taken per slot from one shared by all.
        limits.slotGoalCounts = { 12, 12, 3 };
        limits.supplyCap = 10;
    }

    Testing::Merge::MergeClasses classes = MakeMergeClasses();
    BoardLimits limits;
    // Captures from the start of each test, since every test gets a fixture of its own; the
    // warning counts below rely on that.
    Engine::LogCapture log;
};

TEST(ResourceDataTest, EqualityComparesClassAndLevelOnly)
{
    auto classes = MakeMergeClasses();
    EXPECT_EQ(ResourceData(classes.flower.get(), 2, true), ResourceData(classes.flower.get(), 2, false));
    EXPECT_NE(ResourceData(classes.flower.get(), 2, true), ResourceData(classes.flower.get(), 3, true));
    EXPECT_NE(ResourceData(classes.flower.get(), 1, true), ResourceData(classes.fruit.get(), 1, true));
    // Without a level argument the item starts at level 1.
    const ResourceData first(classes.flower.get(), true);
    EXPECT_EQ(first.level, 1);
    EXPECT_TRUE(first.isValid);
    // Built from the flag alone, the value has no class and level -1. It equals another such value
    // even when the flags differ, because the flag takes no part in equality.
    const ResourceData none(false);
    EXPECT_EQ(none.resourceClass, nullptr);
    EXPECT_EQ(none.level, -1);
    EXPECT_EQ(none, ResourceData(true));
}

TEST(ResourceDataObjectTest, EmptyTileRecordAndNamedConstructor)
{
    const ResourceDataObject empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.level, 0);
    // The lifetime of an empty tile is -1 and not 0, since 0 is a lifetime a generator can really
    // run down to.
    EXPECT_EQ(empty.sourceLifeTime, -1);
    EXPECT_EQ(empty.resourcesInHold, 0);
    const ResourceDataObject named("Flower", 3, true);
    EXPECT_EQ(named.sourceLifeTime, -1);
    EXPECT_EQ(named.sourceStorageCount, 0);
    EXPECT_TRUE(named.isShadowed);
}

TEST_F(BoardRecordTest, WritesSixtyEntriesInDeclarationOrder)
{
    MergeGameState record;
    record.resourceDataObjects[3] = ResourceDataObject("Flower", 2, false);
    record.resourceDataObjects[7] = ResourceDataObject("Pot", 1, false);
    record.slotLevels = { 1, 2, 3 };
    // The ordered variant is needed here: the library's default object type sorts its keys by
    // name, which would hide the order they were written in.
    const auto json = nlohmann::ordered_json::parse(WriteBoardRecord(record));
    std::vector<std::string> members;
    for (auto it = json.begin(); it != json.end(); ++it)
        members.push_back(it.key());
    EXPECT_THAT(members, ::testing::ElementsAre("level", "xp", "resourceDataObjects", "slotLevels", "tutorialStage",
                                                "lastSaveTime", "supplyStorageCount"));
    ASSERT_EQ(json["resourceDataObjects"].size(), 60u);
    int empties = 0;
    for (const auto& tile : json["resourceDataObjects"])
        if (tile["resourceName"] == "" && tile["sourceLifeTime"] == -1)
            ++empties;
    // Of 60 tiles, 3 and 7 are filled, which leaves 58. The flower also has lifetime -1, but its
    // name keeps it out of the count.
    EXPECT_EQ(empties, 58);
    std::vector<std::string> tileMembers;
    for (auto it = json["resourceDataObjects"][3].begin(); it != json["resourceDataObjects"][3].end(); ++it)
        tileMembers.push_back(it.key());
    EXPECT_THAT(tileMembers, ::testing::ElementsAre("resourceName", "level", "isShadowed", "sourceLifeTime",
                                                    "resourcesInHold", "sourceStorageCount"));
    // A time that was never set is written as null, so the member is still present in the text.
    EXPECT_TRUE(json["lastSaveTime"].is_null());
}

TEST_F(BoardRecordTest, RoundTripsARecord)
{
    MergeGameState record;
    record.level = 3;
    record.xp = 41;
    record.resourceDataObjects[0] = ResourceDataObject("Pot", 2, false);
    record.resourceDataObjects[0].sourceLifeTime = 4;
    record.resourceDataObjects[0].resourcesInHold = 2;
    record.resourceDataObjects[12] = ResourceDataObject("Fruit", 1, true);
    record.slotLevels = { 2, 5, 1 };
    record.tutorialStage = 1;
    record.lastSaveTime = Engine::LocalDateTime::Parse("2026-05-31T23:59:58");
    record.supplyStorageCount = 4;
    const auto read = ReadBoardRecord(WriteBoardRecord(record));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, record);
    // Every value here is within the limits (goals 2, 5 and 1 against 12, 12 and 3; supply 4
    // against 10), so restoring must change nothing.
    EXPECT_EQ(RestoreBoardRecord(*read, limits), record);
}

TEST_F(BoardRecordTest, ARecordSavedByEarlierVersionsReadsTheSameAndIsWrittenBackByteForByte)
{
    // The text exactly as earlier versions of the game saved it: compact, members in this order.
    const std::string emptyTile =
        R"({"resourceName":"","level":0,"isShadowed":false,"sourceLifeTime":-1,"resourcesInHold":0,"sourceStorageCount":0})";
    std::string tiles =
        R"({"resourceName":"Pot","level":2,"isShadowed":false,"sourceLifeTime":4,"resourcesInHold":2,"sourceStorageCount":3})";
    // Tile 0 is already in the string, so the loop adds tiles 1 to 59, each with its comma in
    // front, and makes 60 entries in all.
    for (int i = 1; i < 60; ++i)
        tiles += "," + (i == 12 ? std::string(R"({"resourceName":"Fruit","level":1,"isShadowed":true,"sourceLifeTime":-1,"resourcesInHold":0,"sourceStorageCount":0})")
                                : emptyTile);
    const std::string stored = R"({"level":3,"xp":41,"resourceDataObjects":[)" + tiles +
                               R"(],"slotLevels":[2,5,1],"tutorialStage":1,"lastSaveTime":"2026-05-31T23:59:58","supplyStorageCount":4})";

    MergeGameState expected;
    expected.level = 3;
    expected.xp = 41;
    expected.resourceDataObjects[0] = ResourceDataObject("Pot", 2, false);
    expected.resourceDataObjects[0].sourceLifeTime = 4;
    expected.resourceDataObjects[0].resourcesInHold = 2;
    expected.resourceDataObjects[0].sourceStorageCount = 3;
    expected.resourceDataObjects[12] = ResourceDataObject("Fruit", 1, true);
    expected.slotLevels = { 2, 5, 1 };
    expected.tutorialStage = 1;
    expected.lastSaveTime = Engine::LocalDateTime::Parse("2026-05-31T23:59:58");
    expected.supplyStorageCount = 4;
    const auto read = ReadBoardRecord(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, expected);
    // Comparing the raw text catches changes in spacing, member order or number format that a
    // comparison of parsed records would let through.
    EXPECT_EQ(WriteBoardRecord(*read), stored);

    // Before the first save the time was stored as null.
    const auto fresh = ReadBoardRecord(R"({"level":1,"xp":0,"resourceDataObjects":[],"slotLevels":[],"tutorialStage":0,"lastSaveTime":null,"supplyStorageCount":0})");
    // This text also has empty tile and slot lists, and those do not make the read fail.
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->lastSaveTime);
}

TEST_F(BoardRecordTest, TextThatIsNoRecordGivesNothing)
{
    // The array, the numbers, the quoted text and null are all valid JSON, yet are refused just
    // like broken or cut-off text, because a record has to be an object.
    for (const char* text : { "", "not json", "[1,2]", "42", "\"text\"", "{\"level\": 2", "null" })
        EXPECT_FALSE(ReadBoardRecord(text)) << text;
}

TEST_F(BoardRecordTest, DamagedMembersKeepTheirDefaultsAndTheRestSurvives)
{
    const auto read = ReadBoardRecord(R"({"level": "three", "xp": 1e300, "resourceDataObjects":
        [{"resourceName": "Flower", "level": 2.7}, 17, {"resourceName": 5}, {"resourceName": "Fruit", "level": -4}],
        "slotLevels": [3, "x"], "tutorialStage": null, "lastSaveTime": "yesterday", "supplyStorageCount": -99999999999,
        "extra": {"anything": [1, 2]}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 1);
    // 1e300 does not fit in an int, and converting such a double directly is undefined in C++, so
    // the reader has to stop at the largest int.
    EXPECT_EQ(read->xp, INT_MAX);
    // The unreadable second entry becomes goal 1 and is not dropped, so the goals of later slots
    // would not move to another slot.
    EXPECT_EQ(read->slotLevels, (std::vector<int>{ 3, 1 }));
    EXPECT_FALSE(read->lastSaveTime);
    // Reading only brings the number into the range of an int; the negative count is raised to 0
    // later, by restoring.
    EXPECT_EQ(read->supplyStorageCount, INT_MIN);
    const MergeGameState restored = RestoreBoardRecord(*read, limits);
    ASSERT_EQ(restored.resourceDataObjects.size(), 60u);
    // The level 2.7 is cut to 2, where rounding would have given 3.
    EXPECT_EQ(restored.resourceDataObjects[0], ResourceDataObject("Flower", 2, false));
    // The stray number 17 still takes up its place as an empty tile, which keeps the fruit behind
    // it on tile 3.
    EXPECT_TRUE(restored.resourceDataObjects[1].IsEmpty());
    EXPECT_TRUE(restored.resourceDataObjects[2].IsEmpty());
    // The negative level -4 passes through reading and is raised to 1, so the item itself is kept.
    EXPECT_EQ(restored.resourceDataObjects[3], ResourceDataObject("Fruit", 1, false));
    EXPECT_EQ(restored.supplyStorageCount, 0);
    EXPECT_EQ(restored.slotLevels, (std::vector<int>{ 3, 1, 1 }));
}

TEST_F(BoardRecordTest, SlotLevelsArePaddedWithGoalOneAndClampedToEachList)
{
    MergeGameState record;
    record.slotLevels = { 40, 0 };
    // 40 drops to the 12 goals of the first list, 0 rises to 1, and the missing third slot is
    // added at goal 1.
    EXPECT_EQ(RestoreBoardRecord(record, limits).slotLevels, (std::vector<int>{ 12, 1, 1 }));
    record.slotLevels = { 2, 2, 9, 4, 4 };
    // The third goal, 9, is cut to that slot's 3, and the two entries beyond the three slots are
    // dropped.
    EXPECT_EQ(RestoreBoardRecord(record, limits).slotLevels, (std::vector<int>{ 2, 2, 3 }));
}

TEST_F(BoardRecordTest, UnknownClassLeavesItsTileEmptyWithOneWarning)
{
    MergeGameState record;
    record.resourceDataObjects[5] = ResourceDataObject("Retired", 2, false);
    record.resourceDataObjects[6] = ResourceDataObject("Flower", 1, false);
    const MergeGameState restored = RestoreBoardRecord(record, limits);
    EXPECT_TRUE(restored.resourceDataObjects[5].IsEmpty());
    // Comparing with a default entry shows that the whole tile was reset, the old level 2
    // included, and not just its name.
    EXPECT_EQ(restored.resourceDataObjects[5], ResourceDataObject());
    EXPECT_FALSE(restored.resourceDataObjects[6].IsEmpty());
    // The total is checked as well as the text, so the known flower on tile 6 must not cause a
    // warning of its own.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unknown item class on tile 5"), 1);
}

TEST_F(BoardRecordTest, LevelsAndGeneratorDataAreKeptInRange)
{
    MergeGameState record;
    record.level = -7;
    record.xp = -50;
    record.tutorialStage = 9;
    record.supplyStorageCount = 1000;
    record.resourceDataObjects[0] = ResourceDataObject("Flower", 99, false);
    // A flower is no generator, so these two figures must be wiped. The comparison with a plain
    // level 4 flower further down checks it.
    record.resourceDataObjects[0].sourceLifeTime = 12;
    record.resourceDataObjects[0].resourcesInHold = 7;
    record.resourceDataObjects[1] = ResourceDataObject("Pot", 1, false);
    record.resourceDataObjects[1].sourceLifeTime = 99;
    record.resourceDataObjects[1].resourcesInHold = 99;
    // Adds 15 surplus fruit behind the 60 tiles, which restoring has to cut off.
    record.resourceDataObjects.resize(75, ResourceDataObject("Fruit", 1, false));
    const MergeGameState restored = RestoreBoardRecord(record, limits);
    EXPECT_EQ(restored.level, 1);
    EXPECT_EQ(restored.xp, 0);
    EXPECT_EQ(restored.tutorialStage, 2);
    EXPECT_EQ(restored.supplyStorageCount, 10);
    ASSERT_EQ(restored.resourceDataObjects.size(), 60u);
    EXPECT_EQ(restored.resourceDataObjects[0], ResourceDataObject("Flower", 4, false));
    // For a level 1 pot, a lifetime of 99 comes down to 5 and a hold of 99 to 3.
    EXPECT_EQ(restored.resourceDataObjects[1].sourceLifeTime, 5);
    EXPECT_EQ(restored.resourceDataObjects[1].resourcesInHold, 3);

    record.level = INT_MAX;
    record.xp = 0;
    const MergeGameState high = RestoreBoardRecord(record, limits);
    EXPECT_EQ(high.level, MostMergeLevel);
    // XP may not lie below what the level requires, so 0 XP is raised to the total for the capped
    // level.
    EXPECT_EQ(high.xp, classes.levels.GetTotalRequiredXPForLevel(MostMergeLevel));
}

TEST_F(BoardRecordTest, TilesTheBoardDoesNotHaveStayEmpty)
{
    // Only the limits shrink, while the record keeps its 60 entries. Tile 39 is then the last one
    // usable and tile 40 the first that is not.
    limits.tileCount = 40;
    MergeGameState record;
    record.resourceDataObjects[39] = ResourceDataObject("Flower", 1, false);
    record.resourceDataObjects[40] = ResourceDataObject("Flower", 1, false);
    const MergeGameState restored = RestoreBoardRecord(record, limits);
    EXPECT_FALSE(restored.resourceDataObjects[39].IsEmpty());
    // The restored list must still reach index 40: tiles beyond the board are emptied, not
    // removed.
    EXPECT_TRUE(restored.resourceDataObjects[40].IsEmpty());
}

TEST_F(BoardRecordTest, NewBoardCopiesTheStarterLayout)
{
    MergeTileMapData starter;
    // The layout is sized first because the tiles below are assigned by index.
    starter.instantiatedResources.resize(60);
    starter.instantiatedResources[24] = ResourceDataObject("Flower", 1, false);
    starter.instantiatedResources[12] = ResourceDataObject("Flower", 2, true);
    starter.instantiatedResources[30] = ResourceDataObject("Pot", 1, false);
    starter.instantiatedResources[30].resourcesInHold = 2;
    starter.instantiatedResources[30].sourceStorageCount = 3; // authored but never used
    const MergeGameState record = MakeNewBoardRecord(&starter, limits);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.xp, 0);
    // One entry per slot in the limits, each at the first goal.
    EXPECT_EQ(record.slotLevels, (std::vector<int>{ 1, 1, 1 }));
    EXPECT_FALSE(record.lastSaveTime);
    EXPECT_EQ(record.resourceDataObjects[24], ResourceDataObject("Flower", 1, false));
    EXPECT_TRUE(record.resourceDataObjects[12].isShadowed);
    EXPECT_EQ(record.resourceDataObjects[30].resourcesInHold, 2);
    // The hold of 2 is copied from the layout but the storage count of 3 is not, so a new board
    // starts with that count at 0.
    EXPECT_EQ(record.resourceDataObjects[30].sourceStorageCount, 0);
}

} // namespace
} // namespace Modules::Game::Merge
