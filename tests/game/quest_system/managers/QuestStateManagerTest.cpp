/*
 * Runs the quest and chapter state managers on one scene object, over one shared story and the
 * fixture's store. Marks and queries go straight to the two managers; the game state manager
 * beside them writes their collections to the store as JSON text and reads them back. Results are
 * judged by the answers of the queries, by the exact stored text and by the log. The exact
 * wording, order and number of warnings therefore matter, and the log is cleared before a stretch
 * whose messages are compared.
 */
#include "support/RuntimeFixture.h"

#include "framework/game_state/GameStateManager.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "support/StoryBuilder.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::GameState::Managers::GameStateManager;
using Modules::Game::QuestSystem::Managers::QuestChapterStateManager;
using Modules::Game::QuestSystem::Managers::QuestStateManager;
using namespace Testing::Story;
using Engine::LogLevel;
using ::testing::ElementsAre;

// Chapter "c1" with quests "q1" and "q2"; chapter "c2" with "q3".
class QuestStateManagerTest : public Testing::RuntimeFixture {
protected:
    QuestStateManagerTest()
    {
        auto story = MakeStory({ MakeChapter("c1", { MakeQuest("q1"), MakeQuest("q2") }),
                                 MakeChapter("c2", { MakeQuest("q3") }) });
        Engine::SceneObject& object = GetScene().CreateObject("Story");
        quests = &object.AddComponent<QuestStateManager>();
        chapters = &object.AddComponent<QuestChapterStateManager>();
        // Both managers hold the same story, so an id is defined or undefined by one source: "q3"
        // and "c2" are known here, "nope" and "c9" are not.
        quests->questChapterCollection = story;
        chapters->questChapterCollection = story;
        gameState = &object.AddComponent<GameStateManager>();
    }

    // Emptying both collections between the save and the load makes later answers depend on the
    // stored text; without it the states still in memory would satisfy the checks.
    void SaveAndReload()
    {
        gameState->Save();
        quests->questStateCollection = {};
        chapters->questChapterStateCollection = {};
        gameState->Load();
    }

    // A key that was never written reads as "<absent>", which keeps it apart from a key that holds
    // an empty text.
    std::string Stored(const char* key) { return GetStore().FindString(key).value_or("<absent>"); }

    // These pointers do not own anything: the components belong to the "Story" object and are
    // usable only as long as it exists.
    QuestStateManager* quests = nullptr;
    QuestChapterStateManager* chapters = nullptr;
    GameStateManager* gameState = nullptr;
};

TEST_F(QuestStateManagerTest, AFreshInstallAnswersFalseAndSavesEmptyCollections)
{
    Step(); // the game state manager loads: there is nothing stored
    EXPECT_FALSE(quests->IsQuestUnlocked("q1"));
    EXPECT_FALSE(quests->IsQuestComplete("q1"));
    EXPECT_FALSE(quests->IsQuestDone("q1"));
    EXPECT_FALSE(chapters->IsChapterUnlocked("c1"));
    EXPECT_FALSE(chapters->IsChapterComplete("c1"));
    EXPECT_FALSE(chapters->IsChapterDone("c1"));
    gameState->Save();
    // Queries never create a state: the record does not grow from them.
    EXPECT_EQ(Stored("queststates"), R"({"items":[]})");
    EXPECT_EQ(Stored("questchapterstates"), R"({"items":[]})");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(QuestStateManagerTest, MarksChangeOnlyDefinedIdsAndNeverLockAgain)
{
    // The second argument is false and the quest still ends up unlocked, so the argument does not
    // decide the value of the flag.
    quests->MarkUnlocked("q1", false);
    EXPECT_TRUE(quests->IsQuestUnlocked("q1"));
    quests->MarkDone("q2", true);
    EXPECT_TRUE(quests->IsQuestDone("q2"));
    chapters->MarkUnlocked("c2", false);
    chapters->MarkComplete("c2", true);
    EXPECT_TRUE(chapters->IsChapterUnlocked("c2"));
    EXPECT_TRUE(chapters->IsChapterComplete("c2"));

    // The marks above may have logged as well; from here on only the five calls with unknown ids
    // count towards the expected list.
    log.Clear();
    quests->MarkUnlocked("nope", true);
    quests->MarkComplete("nope", true);
    chapters->MarkUnlocked("c9", true);
    EXPECT_EQ(quests->GetOrCreate("nope"), nullptr);
    // Ids are matched exactly: the trailing space makes "c1 " an unknown id although "c1" is
    // defined.
    EXPECT_EQ(chapters->GetOrCreate("c1 "), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("Quest definition not found: nope", "Quest definition not found: nope",
                            "QuestChapter definition not found: c9", "Quest definition not found: nope",
                            "QuestChapter definition not found: c1 "));
    // Only "q1" and "q2" have states, and below only "c2": a refused id leaves no entry behind, so
    // it cannot reach the store either.
    EXPECT_EQ(quests->questStateCollection.Size(), 2u);
    EXPECT_EQ(chapters->questChapterStateCollection.Size(), 1u);

    SaveAndReload();
    // Entries are stored in the order in which their states were created. The flags do not depend
    // on each other: "q2" was only marked done, so it is stored as done while unlocked and
    // complete are false.
    EXPECT_EQ(Stored("queststates"),
              R"({"items":[{"questId":"q1","unlocked":true,"complete":false,"done":false},)"
              R"({"questId":"q2","unlocked":false,"complete":false,"done":true}]})");
    EXPECT_TRUE(quests->IsQuestUnlocked("q1"));
    EXPECT_TRUE(chapters->IsChapterComplete("c2"));
}

TEST_F(QuestStateManagerTest, LookupsOfExistingStatesWarnAsInOrdinaryPlay)
{
    quests->MarkUnlocked("q1", true);
    chapters->MarkUnlocked("c1", true);
    log.Clear();
    // The state exists since the unlock, so each of these two calls warns twice: once for the
    // lookup, then with the complete flag as it was before the change. That gives False for the
    // first call and True for the second.
    quests->MarkComplete("q1", true);
    quests->MarkComplete("q1", true);
    // A chapter that was started already has a state, so closing it says "already completed".
    chapters->MarkComplete("c1", true);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("Quest already exists: q1", "quest state before complete: False", "Quest already exists: q1",
                            "quest state before complete: True", "QuestChapter already completed: c1"));
    // A new state is created without warning.
    log.Clear();
    // No earlier line touched "q2", so the lookup warning is missing and only the flag before the
    // change is logged.
    quests->MarkComplete("q2", true);
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("quest state before complete: False"));
}

TEST_F(QuestStateManagerTest, StoredStatesOfQuestsThatNoLongerExistAreKeptAndWrittenBack)
{
    // The last two entries share "q1" and have opposite unlocked and complete flags, so the
    // answers below tell which of the two was used.
    const std::string older = R"({"items":[{"questId":"removed","unlocked":true,"complete":true,"done":false},)"
                              R"({"questId":"q1","unlocked":true,"complete":false,"done":false},)"
                              R"({"questId":"q1","unlocked":false,"complete":true,"done":true}]})";
    GetStore().SetString("queststates", older);
    GetStore().SetString("questchapterstates", R"({"items":[{"chapterId":"gone","unlocked":true,"complete":false,"done":false}]})");
    Step();
    // A stored id is not checked against the story on loading, unlike an id passed to a mark, so
    // "removed" and "gone" cause no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(quests->IsQuestComplete("removed"));
    // Two stored states with one id: both kept, the first one answers.
    EXPECT_TRUE(quests->IsQuestUnlocked("q1"));
    EXPECT_FALSE(quests->IsQuestComplete("q1"));
    EXPECT_TRUE(chapters->IsChapterUnlocked("gone"));

    quests->MarkUnlocked("q2", true);
    gameState->Save();
    // Cutting the last two characters takes off the closing "]}", so the new entry can follow the
    // three old ones. The comparison thereby requires the old entries to come back unchanged and
    // in their old order.
    EXPECT_EQ(Stored("queststates"),
              older.substr(0, older.size() - 2) + R"(,{"questId":"q2","unlocked":true,"complete":false,"done":false}]})");
}

TEST_F(QuestStateManagerTest, StoredTextOfAnyOtherShapeIsWarnedAboutAndTheHeldStatesStay)
{
    // Each text is stored under both keys. That is why the entries with a wrongly typed member
    // name both a questId and a chapterId: one text must fail for both managers.
    const char* shapes[] = {
        "",
        "not json",
        "[]",
        "null",
        "42",
        R"({"items":{}})",
        R"({"items":[{"questId":7,"chapterId":7}]})",
        R"({"items":[{"questId":"q1","chapterId":"c1","unlocked":"yes"}]})",
        R"({"items":[null]})",
        R"({"items":[1,2]})",
        R"({"items":[{"questId":"q1"}]} trailing)",
        R"({"items":[{"questId":"q1","complete":tru}]})",
    };
    // These two states are held before the first bad load; a load that emptied the collection
    // before parsing would lose them and fail the checks in the loop.
    quests->MarkUnlocked("q1", true);
    chapters->MarkUnlocked("c1", true);
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        GetStore().SetString("queststates", shape);
        GetStore().SetString("questchapterstates", shape);
        // Clearing in every round ties the count of one warning per key to the current text.
        log.Clear();
        gameState->Load();
        EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to deserialize queststates"), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to deserialize questchapterstates"), 1);
        EXPECT_TRUE(quests->IsQuestUnlocked("q1"));
        EXPECT_TRUE(chapters->IsChapterUnlocked("c1"));
        // The bad text stays until the next save overwrites it.
        EXPECT_EQ(Stored("queststates"), shape);
    }
    // Members it does not know and missing flags read as a sound record.
    GetStore().SetString("queststates", R"({"items":[{"questId":"q2","extra":[1,{"a":2}]}],"version":3})");
    log.Clear();
    gameState->Load();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to deserialize queststates"), 0);
    // A load that succeeds replaces the held states and does not merge with them: "q1" is gone and
    // "q2" is the only entry.
    EXPECT_FALSE(quests->IsQuestUnlocked("q1"));
    EXPECT_EQ(quests->questStateCollection.Size(), 1u);
}

TEST_F(QuestStateManagerTest, TheChapterManagerLogsTheRecordsItLoadsAndSaves)
{
    const std::string stored = R"({"items":[{"chapterId":"c1","unlocked":true,"complete":false,"done":false}]})";
    GetStore().SetString("questchapterstates", stored);
    gameState->Load();
    EXPECT_TRUE(log.Contains(LogLevel::Info, stored));
    // Loading has already logged this text, so without clearing the check after the save would
    // pass on the old message.
    log.Clear();
    gameState->Save();
    EXPECT_TRUE(log.Contains(LogLevel::Info, stored));
}

} // namespace
