/*
 * Drives the quest manager through small stories built in memory and checks the order of its
 * states and what it unlocks, charges, logs and saves. A test starts a story, makes the calls that
 * a popup's tap would make, and runs frames. The manager passes through its other states by itself
 * and rests in Idle, ChapterStarted, QuestCompleted and ChapterCompleted; ContinueToIntro,
 * FinishQuest and FinishChapter lead out of the last three. The transitions collect in changes as
 * "From>To", and tests clear that list to look at a later stretch alone. Popup prefabs are absent
 * here, so the warning about a missing one shows that a popup was asked for.
 */
#include "support/StoryFixture.h"

#include "engine/runtime/Runtime.h"
#include "game/quest_system/data_objects/steps/QuestStepDelay.h"
#include "game/quest_system/data_objects/steps/QuestStepPlayerCharacterAnimation.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing::Story;
using Engine::LogLevel;
using Modules::Framework::Analytics::Events::ProgressionStatus;
using Modules::Game::QuestSystem::DataObjects::Steps::QuestStepDelay;
using Modules::Game::QuestSystem::DataObjects::Steps::QuestStepPlayerCharacterAnimation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds a story with three chapters and a way to run it to its next rest. Tests that need other
// rules build their own story instead.
class QuestManagerTest : public StoryFixture {
protected:
    // Chapter "c1": hidden intro, normal quests q1 (price 30) and q2 (after q1), a hidden follow-up
    // "after1" that needs q1. Chapter "c2": its own intro. Chapter "c3": no quests.
    std::shared_ptr<QuestChapterCollection> MakeThreeChapters()
    {
        // The intro and q1 have a delay to run through, while after1 has no steps and completes as
        // soon as it is updated. The price of 30 is what the balance checks in the tests work
        // with.
        return MakeStory({ MakeChapter("c1", { MakeHidden("intro", { MakeStep<QuestStepDelay>() }),
                                               MakeQuest("q1", { MakeStep<QuestStepDelay>() }, QuestType::Normal,
                                                         QuestUnlockCondition::UnlockAtChapterStart, {}, 30),
                                               MakeAfter("q2", { "q1" }),
                                               MakeHidden("after1", {}, QuestUnlockCondition::UnlockOnComplete, { "q1" }) }),
                           MakeChapter("c2", { MakeHidden("intro2") }), MakeChapter("c3", {}) });
    }

    // Runs frames until the manager waits for a call from outside (or gives up after a while).
    void RunUntilWaiting()
    {
        // A frame runs before the state is looked at, because a manager that already rests would
        // otherwise end the loop before it had done anything. The limit of 600 frames turns a
        // stuck story into a failure instead of a test that hangs.
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            const QuestManagerState state = manager->GetState();
            if (state == QuestManagerState::Idle || state == QuestManagerState::QuestCompleted ||
                state == QuestManagerState::ChapterStarted || state == QuestManagerState::ChapterCompleted)
                return;
        }
        // Records the failure without leaving the test, so the checks after the call still run and
        // show where the story stopped.
        ADD_FAILURE() << "the story did not come to rest";
    }
};

TEST_F(QuestManagerTest, ANewPlayerGoesThroughTheChapterStartAndItsIntroBackToIdle)
{
    Start(MakeThreeChapters());
    EXPECT_FALSE(manager->IsFirstChapterUnlocked());
    manager->StartFirstChapter();
    EXPECT_TRUE(manager->IsFirstChapterUnlocked());
    // Opening the chapter unlocks the intro and q1, while q2 stays locked because it needs q1 to
    // be complete.
    EXPECT_TRUE(manager->IsQuestUnlocked("intro"));
    EXPECT_TRUE(manager->IsQuestUnlocked("q1"));
    EXPECT_FALSE(manager->IsQuestUnlocked("q2"));
    manager->ContinueToIntro();
    RunUntilWaiting();
    // RunUntilWaiting would stop at QuestCompleted, yet the list goes on to Idle. A hidden quest
    // therefore never ends a frame in that state: it is completed and finished without a call from
    // outside.
    EXPECT_THAT(changes, ElementsAre("Idle>ChapterStarted", "ChapterStarted>ChapterIntro", "ChapterIntro>QuestRunning",
                                     "QuestRunning>QuestCompleted", "QuestCompleted>QuestFinished", "QuestFinished>Idle"));
    EXPECT_TRUE(manager->IsQuestComplete("intro"));
    // A hidden quest completes without a popup.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Popup prefab not found: quest_complete"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Popup prefab not found: chapter_start"));
}

TEST_F(QuestManagerTest, ANormalQuestWaitsForItsPopupThenItsHiddenFollowUpRunsBeforeTheNextStep)
{
    Start(MakeThreeChapters());
    manager->StartFirstChapter();
    manager->ContinueToIntro();
    RunUntilWaiting();
    // Drops the transitions of the chapter start and the intro, so that the lists below begin with
    // q1.
    changes.clear();

    manager->StartQuest("q1");
    // The price is taken inside StartQuest, before any frame has run: 100 - 30 = 70.
    EXPECT_EQ(DreamPoints(), 70);
    RunUntilWaiting();
    // A normal quest, unlike the hidden intro, stays in QuestCompleted until FinishQuest is
    // called.
    EXPECT_THAT(changes, ElementsAre("Idle>QuestRunning", "QuestRunning>QuestCompleted"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Popup prefab not found: quest_complete"));
    // The unlocks belong to the completion, not to the closing of the popup: both followers of q1
    // are open while the manager still waits for the tap.
    EXPECT_TRUE(manager->IsQuestUnlocked("q2"));
    EXPECT_TRUE(manager->IsQuestUnlocked("after1"));
    EXPECT_THAT(log.Messages(LogLevel::Info), ::testing::Contains("UNLOCK QUEST: q2"));

    // The popup's tap: the follow-up that q1 unlocked runs at once, before anything else.
    changes.clear();
    manager->FinishQuest();
    Step();
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestRunning);
    EXPECT_EQ(manager->GetContext()->questDefinition->questId, "after1");
    RunUntilWaiting();
    // The follow-up starts straight from QuestFinished, with no Idle in between. As it is hidden,
    // it then runs through to Idle by itself.
    EXPECT_THAT(changes, ElementsAre("QuestCompleted>QuestFinished", "QuestFinished>QuestRunning",
                                     "QuestRunning>QuestCompleted", "QuestCompleted>QuestFinished", "QuestFinished>Idle"));
}

TEST_F(QuestManagerTest, TheLastQuestCompletesTheChapterAndItsPopupOpensTheNextChapter)
{
    // Each chapter has a single quest without steps and no intro, so completing that quest is
    // enough to complete the chapter.
    Start(MakeStory({ MakeChapter("a", { MakeQuest("a1") }), MakeChapter("b", { MakeQuest("b1") }) }));
    manager->StartChapter("a");
    manager->ContinueToIntro();
    RunUntilWaiting(); // no intro: idle
    EXPECT_TRUE(log.Contains(LogLevel::Info, "no hidden quest found for intro"));
    manager->StartQuest("a1");
    RunUntilWaiting();
    // Empties the store, so that what is found there below must have been written by the
    // completion and cannot stem from an earlier save.
    GetStore().DeleteAll();
    changes.clear();
    manager->FinishQuest();
    RunUntilWaiting();
    // With its only quest complete the chapter goes from QuestFinished to ChapterCompleted instead
    // of Idle, and rests there until FinishChapter is called.
    EXPECT_THAT(changes, ElementsAre("QuestCompleted>QuestFinished", "QuestFinished>ChapterCompleted"));
    EXPECT_TRUE(manager->IsChapterComplete("a"));
    // The chapter's completion was saved.
    EXPECT_THAT(Stored("questchapterstates"), ::testing::HasSubstr(R"({"chapterId":"a","unlocked":true,"complete":true)"));
    manager->FinishChapter();
    RunUntilWaiting();
    EXPECT_THAT(changes, ElementsAre("QuestCompleted>QuestFinished", "QuestFinished>ChapterCompleted",
                                     "ChapterCompleted>ChapterFinished", "ChapterFinished>ChapterStarted"));
    // Compares addresses: the current chapter has to be the story's second chapter object itself,
    // not just one with the same id.
    EXPECT_EQ(manager->GetCurrentChapter(), story->chapters[1].get());
    EXPECT_THAT(log.Messages(LogLevel::Info), ::testing::Contains("b_title"));

    // After the last chapter there is nothing to open.
    manager->ContinueToIntro();
    RunUntilWaiting();
    manager->StartQuest("b1");
    RunUntilWaiting();
    manager->FinishQuest();
    RunUntilWaiting();
    manager->FinishChapter();
    // FinishChapter changes the state at once. Clearing after it removes that change, and what
    // remains is the manager's own next step, which finds no further chapter and falls idle.
    changes.clear();
    RunUntilWaiting();
    EXPECT_THAT(changes, ElementsAre("ChapterFinished>Idle"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "keines gefunden"));
}

TEST_F(QuestManagerTest, TheNextChapterIsTheFirstLockedOneThatFollowsAnUnlockedOne)
{
    // Chapters that are unlocked beforehand and the one that must open next.
    struct Case {
        const char* name;
        std::vector<const char*> unlocked;
        const char* expected; // null: none, the manager falls idle
    };
    // Having A and C unlocked opens B, because it is the first locked chapter behind an unlocked
    // one, no matter that a later one is open already. With nothing unlocked there is no such
    // chapter, so not even A opens; that takes StartFirstChapter or StartChapter.
    const Case cases[] = {
        { "A and B unlocked", { "A", "B" }, "C" },
        { "all unlocked", { "A", "B", "C" }, nullptr },
        { "A and C unlocked", { "A", "C" }, "B" },
        { "none unlocked", {}, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty store, or the chapters unlocked in the case before could be
        // loaded again by Start.
        GetStore().DeleteAll();
        Start(MakeStory({ MakeChapter("A", {}), MakeChapter("B", {}), MakeChapter("C", {}) }));
        for (const char* id : c.unlocked)
            chapters->MarkUnlocked(id, true);
        // Enters the state directly, so the search for the next chapter runs in the following
        // update without any chapter being played.
        manager->SetState(QuestManagerState::ChapterFinished);
        Step();
        if (c.expected) {
            EXPECT_EQ(manager->GetState(), QuestManagerState::ChapterStarted);
            EXPECT_TRUE(manager->IsChapterUnlocked(c.expected));
        } else {
            EXPECT_EQ(manager->GetState(), QuestManagerState::Idle);
        }
    }
}

TEST_F(QuestManagerTest, AQuestWithoutStepsCompletesOnTheFirstUpdateAndStepsWithoutHandlerAreSkipped)
{
    Start(MakeStory({ MakeChapter("c", { MakeQuest("empty"), MakeQuest("skips", { MakeStep<QuestStepPlayerCharacterAnimation>(),
                                                                                  nullptr, MakeStep<QuestStepDelay>() }) }) }));
    manager->StartChapter("c");
    // Skips the chapter popup and the intro, so that the test can start quests right away.
    manager->SetState(QuestManagerState::Idle);
    manager->StartQuest("empty");
    // With no step to run, a single update takes the quest to QuestCompleted.
    Step();
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
    manager->FinishQuest();
    Step();

    // The animation step runs and finishes; the null entry ends the quest, the delay never runs.
    manager->StartQuest("skips");
    RunUntilWaiting();
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Finish quest: skips:0") || manager->IsQuestComplete("skips"));
    // This story scene has no CharacterManager. The animation step's handler warns about that and
    // finishes, so a missing character does not hold up the quest.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing CharacterManager"));
}

TEST_F(QuestManagerTest, AFinishedStepIsDestroyedAndTheNextCreatedInOneUpdate)
{
    Start(MakeStory({ MakeChapter("c", { MakeQuest("two", { MakeStep<QuestStepDelay>(), MakeStep<QuestStepDelay>() }) }) }));
    manager->StartChapter("c");
    manager->SetState(QuestManagerState::Idle);
    manager->StartQuest("two");
    Step(); // the first handler is created
    // A copy of the handle, which turns false once the component is destroyed. With it the test
    // can still watch the first handler after the context has moved on to the second.
    auto first = manager->GetContext()->questStepHandler;
    ASSERT_TRUE(first);
    EXPECT_EQ(manager->GetContext()->stepId, 0);
    // Stops in the frame in which the handler finishes, before the manager has reacted to it; the
    // Step after the loop is the one in which the exchange takes place.
    while (!first->IsFinished())
        Step();
    Step(); // the manager notices: first goes, second comes, in the same update
    ASSERT_TRUE(manager->GetContext());
    EXPECT_EQ(manager->GetContext()->stepId, 1);
    EXPECT_TRUE(manager->GetContext()->questStepHandler);
    EXPECT_NE(manager->GetContext()->questStepHandler.Get(), first.Get());
    EXPECT_FALSE(first); // destroyed at the end of that frame
}

TEST_F(QuestManagerTest, AReplayOfACompleteQuestRaisesNothingUnlocksNothingAndSavesNothing)
{
    Start(MakeThreeChapters());
    manager->StartFirstChapter();
    manager->SetState(QuestManagerState::Idle);
    // Setting the flags directly goes past the manager, so no unlock rule runs. That is why q2 is
    // still locked and can show whether the replay unlocks it.
    quests->MarkComplete("intro", true);
    quests->MarkComplete("q1", true);
    int completions = 0;
    auto completeSubscription = manager->onQuestComplete.Subscribe([&](const auto&) { ++completions; });
    // With the store emptied here, an absent entry at the end proves that the replay wrote
    // nothing.
    GetStore().DeleteAll();
    manager->StartQuest("q1");
    RunUntilWaiting();
    // A first run of q1 would rest in QuestCompleted for its popup. A replay goes back to Idle by
    // itself.
    EXPECT_EQ(manager->GetState(), QuestManagerState::Idle);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(manager->IsQuestUnlocked("q2"));
    EXPECT_EQ(Stored("queststates"), "<absent>");
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Popup prefab not found: quest_complete"));
}

TEST_F(QuestManagerTest, StartingChargesThePriceWithoutACheckAndReportsStartAndFirstCompletion)
{
    Start(MakeThreeChapters());
    manager->StartFirstChapter();
    manager->SetState(QuestManagerState::Idle);
    // The balance starts at 100, so 10 is left, which is less than the price of 30.
    currencies->Debit(2, 90); // 10 left, q1 costs 30
    std::vector<std::string> tracked;
    auto trackSubscription = manager->onTrackQuest.Subscribe([&](const std::string& id, const ProgressionStatus& status) {
        // Any status other than Start is written down as complete, so the two words below stand
        // for the first report and the one at the end.
        tracked.push_back(id + (status == ProgressionStatus::Start ? " start" : " complete"));
    });
    std::vector<std::string> started;
    auto startSubscription = manager->onQuestStart.Subscribe([&](const auto& e) { started.push_back(e.questId); });
    manager->StartQuest("q1");
    // The balance stays at 10: a price that cannot be paid is not taken in part and does not push
    // the balance below zero.
    EXPECT_EQ(DreamPoints(), 10); // nothing taken, the quest runs all the same
    EXPECT_TRUE(manager->IsQuestInProgress());
    // One quest runs at a time. The second call is refused with a warning and q1 goes on, which is
    // why q2 appears neither among the started quests nor among the tracked ones.
    manager->StartQuest("q2");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Quest context is not null: q2"));
    RunUntilWaiting();
    EXPECT_THAT(started, ElementsAre("q1"));
    EXPECT_THAT(tracked, ElementsAre("q1 start", "q1 complete"));
}

TEST_F(QuestManagerTest, UnknownQuestsAndChaptersWarnAndLeaveTheManagerIdle)
{
    Start(MakeThreeChapters());
    // Both calls look up their id first and give up with a warning. The empty list of changes
    // shows that no state was entered, not even for a moment.
    manager->StartQuest("nope");
    manager->StartChapter("nowhere");
    EXPECT_EQ(manager->GetState(), QuestManagerState::Idle);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Quest definition not found: nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "QuestChapter definition not found: nowhere"));
    EXPECT_FALSE(manager->IsQuestInProgress());
}

TEST_F(QuestManagerTest, AnUnlockRuleWithoutRequirementsWarnsAtEveryCompletionAndUnknownIdsNeverCount)
{
    // The quest "never" has an unlock rule but an empty list of requirements. "ghost" needs a1 and
    // an id that no quest has, and b1 needs a quest from another chapter.
    Start(MakeStory({ MakeChapter("a", { MakeQuest("a1"), MakeQuest("a2"), MakeAfter("never", {}), MakeAfter("ghost", { "a1", "x" }) }),
                      MakeChapter("b", { MakeAfter("b1", { "a1" }) }) }));
    manager->StartChapter("a");
    manager->SetState(QuestManagerState::Idle);
    for (const char* id : { "a1", "a2" }) {
        manager->StartQuest(id);
        RunUntilWaiting();
        manager->FinishQuest();
        RunUntilWaiting();
    }
    // The rules are evaluated once for each completed quest. Two quests are completed here, so the
    // warning comes exactly twice.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing quest requirement: never"), 2);
    // Having a1 complete is not enough: the unknown "x" can never be complete, so the rule is
    // never met.
    EXPECT_FALSE(manager->IsQuestUnlocked("ghost"));
    // The rule looks at every chapter, not only the current one.
    EXPECT_TRUE(manager->IsQuestUnlocked("b1"));
}

TEST_F(QuestManagerTest, QueriesOfTheQuestBook)
{
    Start(MakeStory({ MakeChapter("c", { MakeHidden("h"), MakeQuest("n1"), MakeQuest("n2"), MakeQuest("n3"), MakeQuest("n4") }) }));
    // Start values that are no valid progress, so the zeros below must have been written by the
    // call. A chapter that was never opened reports 0 to 0.
    float start = -1.0f, end = -1.0f;
    manager->GetChapterProgress("c", start, end);
    EXPECT_EQ(start, 0.0f);
    EXPECT_EQ(end, 0.0f);
    EXPECT_THAT(manager->FindNextQuests(3, true), IsEmpty()); // no current chapter yet

    manager->StartChapter("c");
    manager->SetState(QuestManagerState::Idle);
    // A limit of 0 still gives one quest, and a limit of 3 gives three of the four normal ones.
    // The hidden quest stands first in the chapter but is left out, so the list begins with n1.
    EXPECT_EQ(manager->FindNextQuests(0, false).size(), 1u);
    EXPECT_EQ(manager->FindNextQuests(3, true).size(), 3u);
    EXPECT_EQ(manager->FindNextQuests(3, true)[0]->questId, "n1");

    struct Case {
        std::vector<const char*> complete;
        float start;
        float end;
    };
    // The end is the share of normal quests that are complete, and the start is the share before
    // the latest of them. With all four complete that is 3/4 = 0.75 to 4/4 = 1; with one it is 0
    // to 1/4 = 0.25. The hidden quest changes nothing, and with none complete the start stays at 0
    // and does not go negative.
    const Case cases[] = {
        { {}, 0.0f, 0.0f },
        { { "n1" }, 0.0f, 0.25f },
        { { "n1", "h" }, 0.0f, 0.25f },
        { { "n1", "n2", "n3", "n4" }, 0.75f, 1.0f },
    };
    for (const Case& c : cases) {
        // All cases share one manager, so the flags of the case before are taken back first.
        for (const char* id : { "n1", "n2", "n3", "n4", "h" })
            quests->MarkComplete(id, false);
        for (const char* id : c.complete)
            quests->MarkComplete(id, true);
        manager->GetChapterProgress("c", start, end);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_FLOAT_EQ(end, c.end);
    }
    // The last case left end at 1, so the 0 shows that an unknown chapter resets the value and
    // does not leave it as it was.
    manager->GetChapterProgress("unknown", start, end);
    EXPECT_EQ(end, 0.0f);
}

TEST_F(QuestManagerTest, ContinueToIntroTwiceOnlyLogsTheSecondTimeAndEveryChangeIsRaisedOnce)
{
    Start(MakeThreeChapters());
    manager->StartFirstChapter();
    manager->ContinueToIntro();
    // The first call has already moved on to ChapterIntro. Continuing is possible only from
    // ChapterStarted, so this call logs the state and changes nothing.
    manager->ContinueToIntro();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Can not continue to intro due to invalid state: ChapterIntro"));
    // Setting the state that is already current raises no change, so the list below still has just
    // two entries.
    manager->SetState(QuestManagerState::ChapterIntro);
    EXPECT_THAT(changes, ElementsAre("Idle>ChapterStarted", "ChapterStarted>ChapterIntro"));
    manager->SetState(QuestManagerState::QuestStarted);
    Step();
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestRunning); // QuestStarted moves on by itself
}

TEST_F(QuestManagerTest, AQuestCutOffByTheEndOfTheGameLeavesNoTraceAndIsOfferedAgain)
{
    Start(MakeThreeChapters());
    manager->StartFirstChapter();
    manager->ContinueToIntro();
    RunUntilWaiting();
    // Writes the state that the player would come back to, with a balance of 100 and q1 not yet
    // played. The two strings read next are compared with the store while the quest runs.
    gameState->Save(); // back on the map: all saved
    const std::string questsBefore = Stored("queststates");
    const std::string balanceBefore = Stored("currency_state");

    manager->StartQuest("q1");
    // The price is gone in memory only; the store still holds the 100.
    EXPECT_EQ(DreamPoints(), 70);
    // Saves of all game state that come while the quest runs (the app paused, a mode change) are
    // held back: they would store the price without the quest.
    gameState->Save();
    GetRuntime().SetAppPaused(true);
    EXPECT_EQ(Stored("currency_state"), balanceBefore);
    EXPECT_EQ(Stored("queststates"), questsBefore);

    // The game ends mid-quest; the next start reads what was stored.
    Start(MakeThreeChapters());
    // The quest's price was never stored, so the player has the full balance again. On offer is q1
    // alone, unlocked and not complete, while q2 still waits for it.
    EXPECT_EQ(DreamPoints(), 100);
    EXPECT_FALSE(manager->IsQuestComplete("q1"));
    ASSERT_EQ(manager->FindNextQuests(3, false).size(), 1u);
    EXPECT_EQ(manager->FindNextQuests(3, false)[0]->questId, "q1");

    // Played to the end, its completion save stores the price and the completion together.
    manager->StartQuest("q1");
    RunUntilWaiting();
    // The manager rests in QuestCompleted here, so the save has been made before the popup's tap.
    // It holds 100 - 30 = 70 together with the completed quest, and neither can be stored without
    // the other.
    EXPECT_THAT(Stored("currency_state"), ::testing::HasSubstr(R"("amount":70)"));
    EXPECT_THAT(Stored("queststates"), ::testing::HasSubstr(R"({"questId":"q1","unlocked":true,"complete":true)"));
    // After the quest, saves go through again.
    manager->FinishQuest();
    RunUntilWaiting();
    // 70 + 5 = 75. The new amount reaches the store only if saves are no longer held back once the
    // quest is over.
    currencies->Credit(2, 5);
    gameState->Save();
    EXPECT_THAT(Stored("currency_state"), ::testing::HasSubstr(R"("amount":75)"));
}

TEST_F(QuestManagerTest, TheDeveloperKeyStartsTheSecondChapterOnlyWithDeveloperKeysOn)
{
    Start(MakeThreeChapters());
    // Pressed and released while developer keys are off, which must have no effect. The release
    // matters as well: the later KeyDown has to be a new press, not a key that is still held.
    Engine::Input::KeyDown(Engine::Key::Y);
    Step();
    Engine::Input::KeyUp(Engine::Key::Y);
    Step();
    EXPECT_EQ(manager->GetState(), QuestManagerState::Idle);
    EXPECT_FALSE(manager->IsChapterUnlocked("c2"));

    GetRuntime().SetDeveloperKeysEnabled(true);
    Engine::Input::KeyDown(Engine::Key::Y);
    Step();
    // The second chapter starts in the same frame although the first was never opened, so the key
    // does not follow the usual order of chapters.
    EXPECT_EQ(manager->GetState(), QuestManagerState::ChapterStarted);
    EXPECT_TRUE(manager->IsChapterUnlocked("c2"));
}

} // namespace
