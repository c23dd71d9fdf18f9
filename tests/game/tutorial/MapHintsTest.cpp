/*
 * Starts the shipped game scene from prepared store records and checks the four map hints: which
 * trigger shows each one, what finishes it, and when its text and finger are drawn. StartGame
 * writes the records first and then builds the scene, so the managers come up in the wanted stage
 * of the story. Most tests then raise the game's own events directly, which is quick and leaves
 * the mode and the popups as they are; the later ones switch modes and open the book for real,
 * since drawing depends on that.
 */
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/tutorial/components/TutorialMapHint.h"
#include "game/tutorial/managers/TutorialManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Modules::Framework::GameModes::GameModeManager;
using Modules::Framework::GameModes::Events::GameModeActivateEvent;
using Modules::Framework::GameModes::Events::GameModeChangeEvent;
using Modules::Game::QuestSystem::Events::QuestStartEvent;
using Modules::Game::Tutorial::Components::TutorialMapHint;
using Modules::Game::Tutorial::Managers::TutorialManager;

// Where the story stands when the player comes back to the map.
enum class Story {
    NotStarted,     // the first chapter is not open yet: no quest to list
    FirstQuestOpen, // chapter 1 open, its intro played, c1_rubble (10 dream points) listed first
    FirstQuestDone, // c1_rubble complete, c1_lantern (80) listed
    ChapterDone,    // chapter 1 complete with all its quests
};

// Gives the stored quest states for a stage. Only quests reached so far are listed; c1_lantern,
// for example, has no entry until c1_rubble is done, and a quest without a state counts as not
// unlocked.
std::string QuestStates(Story story)
{
    switch (story) {
    case Story::NotStarted:
        return R"({"items":[]})";
    case Story::FirstQuestOpen:
        return R"({"items":[{"questId":"c1_intro","unlocked":true,"complete":true,"done":true},)"
               R"({"questId":"c1_rubble","unlocked":true,"complete":false,"done":false}]})";
    case Story::FirstQuestDone:
        return R"({"items":[{"questId":"c1_intro","unlocked":true,"complete":true,"done":true},)"
               R"({"questId":"c1_rubble","unlocked":true,"complete":true,"done":true},)"
               R"({"questId":"c1_lantern","unlocked":true,"complete":false,"done":false}]})";
    case Story::ChapterDone:
        return R"({"items":[{"questId":"c1_intro","unlocked":true,"complete":true,"done":true},)"
               R"({"questId":"c1_rubble","unlocked":true,"complete":true,"done":true},)"
               R"({"questId":"c1_lantern","unlocked":true,"complete":true,"done":true}]})";
    }
    // Each enumerator returns above; this covers a value outside the enumeration, so that every
    // path returns something.
    return {};
}

std::string ChapterStates(Story story)
{
    switch (story) {
    case Story::NotStarted:
        return R"({"items":[]})";
    case Story::ChapterDone:
        return R"({"items":[{"chapterId":"chapter1","unlocked":true,"complete":true,"done":true}]})";
    // FirstQuestOpen and FirstQuestDone share this answer, because the chapter is open and
    // unfinished in both.
    default:
        return R"({"items":[{"chapterId":"chapter1","unlocked":true,"complete":false,"done":false}]})";
    }
}

// The game as it ships, with the map's hints authored in its scene, started up to the title.
class MapHintsTest : public Testing::RuntimeFixture {
public:
    MapHintsTest() : gameContent(std::filesystem::path(LB_SOURCE_DIR) / "content")
    {
        // The library keeps being used through this pointer, so it points at a member of the
        // fixture, which lives as long as the test.
        Engine::ContentLibrary::SetCurrent(&gameContent);
        Engine::Input::Install(GetRuntime());
    }
    ~MapHintsTest() override
    {
        // The pointer has to be taken back here: gameContent is destroyed right after this body,
        // and the current library would otherwise point at a dead object.
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    // Can be called several times in one test, and each call is a full restart. Objects found in
    // the scene before a call must not be used after it. The assertions inside end only this
    // function when they fail, not the test that called it.
    void StartGame(Story story, int dreamPoints, const std::vector<std::string>& doneHints = {})
    {
        // The old scene goes first, with a frame to take effect, so that nothing of it is left
        // when the store is emptied and filled again.
        GetScene().DestroyAll();
        Step();
        GetStore().DeleteAll();
        // Both consents are recorded as given, so the game gets past the consent gate and up to
        // the title.
        GetStore().SetInt("legal.tos", 1);
        GetStore().SetInt("legal.privacy", 1);
        // Currency 2 carries the dream points under test, while currency 1 has the same amount in
        // every case.
        GetStore().SetString("currency_state",
                             R"({"items":[{"currencyId":1,"amount":100},{"currencyId":2,"amount":)" + std::to_string(dreamPoints) + "}]}");
        GetStore().SetString("queststates", QuestStates(story));
        GetStore().SetString("questchapterstates", ChapterStates(story));
        std::string hints;
        // A comma goes before every entry but the first, so no id gives an empty list and two ids
        // give two entries with one comma between them.
        for (const std::string& id : doneHints)
            hints += (hints.empty() ? "" : ",") + (R"({"tutorialId":")" + id + R"(","done":true})");
        GetStore().SetString("tutorialstates", R"({"items":[)" + hints + "]}");
        // The managers read their states from the store as the scene comes up, so every record has
        // to be written before this line.
        GetScene().InstantiateRoots(*gameContent.Load<Engine::Prefab>("scenes/game.scene.json"));
        Step(2);
        // This guards the next line, which dereferences the tutorial manager. The list must then
        // hold exactly the four hints authored in the scene.
        ASSERT_NE(Hints(), nullptr);
        ASSERT_EQ(Hints()->tutorials.size(), 4u);
    }

    TutorialManager* Hints() { return GetScene().FindFirst<TutorialManager>(); }
    GameModeManager& Modes() { return *GetScene().FindFirst<GameModeManager>(); }

    // The casts rely on every tutorial in the list being a map hint. An unknown id is reported as
    // a failure and answered with the first hint, since a reference has to be returned; that needs
    // a list that is not empty, which StartGame has checked.
    TutorialMapHint& Hint(const std::string& tutorialId)
    {
        for (const auto& hint : Hints()->tutorials)
            if (hint.Get() && hint->tutorialId == tutorialId)
                return static_cast<TutorialMapHint&>(*hint.Get());
        ADD_FAILURE() << "no hint " << tutorialId;
        return static_cast<TutorialMapHint&>(*Hints()->tutorials.front().Get());
    }

    // The ids of the hints showing now.
    std::vector<std::string> Visible()
    {
        // The ids come in the order of the manager's list and not in the order of showing, and
        // empty references are skipped.
        std::vector<std::string> ids;
        for (const auto& hint : Hints()->tutorials)
            if (hint.Get() && hint->IsVisible())
                ids.push_back(hint->tutorialId);
        return ids;
    }

    // The channels as the game raises them.
    void ModeChange(const std::string& previous, const std::string& current) { Modes().onChange.Invoke(GameModeChangeEvent(previous, current)); }
    // Like ModeChange, this only raises the event. The mode manager does not switch, so its
    // current mode can differ from what the event says.
    void ModeActivate(const std::string& mode) { Modes().onActivate.Invoke(GameModeActivateEvent(mode)); }
    // Raises the event that a popup is shown without opening one; a test that needs the real book
    // calls Show on the popup manager.
    void PopupShown(const std::string& popupId)
    {
        GetScene().FindFirst<::Framework::UI::Popups::PopupManager>()->onShowPopup.Invoke(::Framework::UI::Popups::Events::ShowPopupEvent(popupId));
    }
    void QuestStarted(const std::string& questId)
    {
        GetScene().FindFirst<Modules::Game::QuestSystem::Managers::QuestManager>()->onQuestStart.Invoke(QuestStartEvent(questId));
    }

    Engine::ContentLibrary gameContent;
};

using Strings = std::vector<std::string>;

// Each row restarts the game at a stage of the story, fires one trigger and compares the full list
// of visible hints. Rows that expect nothing mostly change one condition of a row that shows a
// hint, so a failing row points at the condition that was ignored.
TEST_F(MapHintsTest, EachHintShowsOnItsTriggerOnlyWhenItsConditionsHold)
{
    struct Case {
        const char* what;
        Story story;
        // The balance is measured against the quest listed first. c1_rubble costs 10, so 9 is too
        // little and 10 is enough; c1_lantern costs 80, so 100 is enough.
        int dreamPoints;
        Strings doneHints;
        // The trigger gets the fixture as an argument, so the table can be built without binding
        // its functions to one test object.
        std::function<void(MapHintsTest&)> trigger;
        Strings expected;
    };
    // The returned function runs long after this call has ended, so it keeps copies of both names
    // and no references to the parameters.
    const auto change = [](std::string previous, std::string current) {
        return [previous, current](MapHintsTest& test) { test.ModeChange(previous, current); };
    };
    const auto book = [](MapHintsTest& test) { test.PopupShown("questbook"); };
    const auto settings = [](MapHintsTest& test) { test.PopupShown("settings"); };
    const Strings none;
    const Strings firstDone = { "first_quest" };
    // The mode the player comes from picks the hint before the balance does. With 9 dream points
    // and c1_lantern at 80, arriving from "quest" gives the quest book hint, while arriving from
    // "merge" or "login" is where too few points lead to the merge hint. That one also waits until
    // "first_quest" is done, as the row with no finished hints shows.
    const std::vector<Case> cases = {
        // The quest book over the first open quest.
        { "book, first quest listed", Story::FirstQuestOpen, 20, {}, book, { "first_quest" } },
        { "another popup", Story::FirstQuestOpen, 20, {}, settings, none },
        { "book, first quest already done", Story::FirstQuestOpen, 20, firstDone, book, none },
        { "book, another quest listed first", Story::FirstQuestDone, 20, {}, book, none },
        { "book, no quest listed", Story::NotStarted, 20, {}, book, none },
        // Arriving on the map from the title or the board.
        { "from the board, too dear", Story::FirstQuestOpen, 9, firstDone, change("merge", "main"), { "play_merge_game" } },
        { "from the title, too dear", Story::FirstQuestOpen, 0, firstDone, change("login", "main"), { "play_merge_game" } },
        { "from the title, no quest", Story::NotStarted, 50, firstDone, change("login", "main"), { "play_merge_game" } },
        { "too dear, previous hint not done", Story::FirstQuestOpen, 9, {}, change("merge", "main"), none },
        { "too dear, merge hint done", Story::FirstQuestOpen, 9, { "first_quest", "play_merge_game" }, change("merge", "main"), none },
        { "too dear, from a story", Story::FirstQuestDone, 9, firstDone, change("quest", "main"), { "quest_book_after_quest" } },
        { "from the board, affordable", Story::FirstQuestOpen, 10, {}, change("merge", "main"), { "start_next_quest" } },
        { "from the title, affordable", Story::FirstQuestDone, 100, firstDone, change("login", "main"), { "start_next_quest" } },
        { "affordable, hint done", Story::FirstQuestOpen, 10, { "start_next_quest" }, change("merge", "main"), none },
        { "to the board, not the map", Story::FirstQuestOpen, 0, firstDone, change("main", "merge"), none },
        { "from the consent gate", Story::FirstQuestOpen, 0, firstDone, change("legal", "main"), none },
        // Back from a story.
        { "after the first quest", Story::FirstQuestDone, 50, {}, change("quest", "main"), { "quest_book_after_quest" } },
        { "first quest not complete", Story::FirstQuestOpen, 50, {}, change("quest", "main"), none },
        { "chapter already complete", Story::ChapterDone, 50, {}, change("quest", "main"), none },
        { "after a quest, hint done", Story::FirstQuestDone, 50, { "quest_book_after_quest" }, change("quest", "main"), none },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartGame(test.story, test.dreamPoints, test.doneHints);
        // Nothing may be up after the start alone; otherwise a hint seen below could not be
        // credited to the trigger.
        ASSERT_TRUE(Visible().empty());
        test.trigger(*this);
        // Comparing the whole list also catches a second hint that shows together with the
        // expected one.
        EXPECT_EQ(Visible(), test.expected);
    }
}

TEST_F(MapHintsTest, AHintGoesOnlyWhenThePlayerDoesWhatItAsksAndStaysDoneAfterASave)
{
    struct Case {
        const char* hint;
        Story story;
        int dreamPoints;
        std::function<void(MapHintsTest&)> show;
        // Actions that are close to the asked one but must leave the hint up and not done.
        std::vector<std::function<void(MapHintsTest&)>> notDone;
        std::function<void(MapHintsTest&)> done;
    };
    // The near misses mark the limits of each hint. "first_quest" ends with the start of
    // c1_rubble, not of c1_lantern and not by opening the book again. "play_merge_game" ends when
    // the board mode is activated; the mode change from "main" to "merge" alone does not finish
    // it.
    const std::vector<Case> cases = {
        { "first_quest", Story::FirstQuestOpen, 20, [](MapHintsTest& t) { t.PopupShown("questbook"); }, { [](MapHintsTest& t) { t.PopupShown("questbook"); }, [](MapHintsTest& t) { t.QuestStarted("c1_lantern"); }, [](MapHintsTest& t) { t.ModeActivate("quest"); } }, [](MapHintsTest& t) { t.QuestStarted("c1_rubble"); } },
        { "play_merge_game", Story::FirstQuestOpen, 0, [](MapHintsTest& t) { t.ModeChange("login", "main"); }, { [](MapHintsTest& t) { t.PopupShown("questbook"); }, [](MapHintsTest& t) { t.ModeActivate("quest"); }, [](MapHintsTest& t) { t.ModeChange("main", "merge"); } }, [](MapHintsTest& t) { t.ModeActivate("merge"); } },
        { "start_next_quest", Story::FirstQuestOpen, 20, [](MapHintsTest& t) { t.ModeChange("merge", "main"); }, { [](MapHintsTest& t) { t.PopupShown("settings"); }, [](MapHintsTest& t) { t.ModeActivate("merge"); } }, [](MapHintsTest& t) { t.PopupShown("questbook"); } },
        { "quest_book_after_quest", Story::FirstQuestDone, 20, [](MapHintsTest& t) { t.ModeChange("quest", "main"); }, { [](MapHintsTest& t) { t.PopupShown("settings"); }, [](MapHintsTest& t) { t.ModeActivate("merge"); } }, [](MapHintsTest& t) { t.PopupShown("questbook"); } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.hint);
        // The merge hint waits for the first-quest hint.
        StartGame(test.story, test.dreamPoints, std::string(test.hint) == "play_merge_game" ? Strings{ "first_quest" } : Strings{});
        test.show(*this);
        // If the hint did not show at all, the checks that it stays would mean nothing, so the
        // test stops here.
        ASSERT_EQ(Visible(), Strings{ test.hint });
        // The actions run one after another in the same game, so the hint has to survive all of
        // them together and not just each by itself.
        for (const auto& other : test.notDone) {
            other(*this);
            EXPECT_TRUE(Hint(test.hint).IsVisible());
            EXPECT_FALSE(Hint(test.hint).IsDone());
        }
        test.done(*this);
        EXPECT_FALSE(Hint(test.hint).IsVisible());
        EXPECT_TRUE(Hint(test.hint).IsDone());
        // Done reaches the store with the next save and the hint stays silent on its trigger.
        GetScene().FindFirst<Modules::Framework::GameState::Managers::GameStateManager>()->Save();
        // Looks for the complete entry, id and flag together, because the record can hold other
        // hints as well.
        EXPECT_NE(GetStore().FindString("tutorialstates").value_or("").find(R"({"tutorialId":")" + std::string(test.hint) + R"(","done":true})"),
                  std::string::npos);
        // The story and the balance are still the same as when the hint first showed, so only its
        // done flag can keep it away now.
        test.show(*this);
        EXPECT_FALSE(Hint(test.hint).IsVisible());
    }
}

TEST_F(MapHintsTest, OneHintAtATimeAndTheBookTakesOverFromTheHintThatAskedForIt)
{
    // After the first quest the book hint is up; arriving from the board with too few dream points
    // does not bring the merge hint on top of it.
    StartGame(Story::FirstQuestDone, 0, { "first_quest" });
    ModeChange("quest", "main");
    ASSERT_EQ(Visible(), Strings{ "quest_book_after_quest" });
    // This arrival meets the merge hint's own conditions: "first_quest" is done and 0 points do
    // not cover the 80 for c1_lantern. Only the hint already up keeps it away.
    ModeChange("merge", "main");
    EXPECT_EQ(Visible(), Strings{ "quest_book_after_quest" });

    // Arriving with enough for the first quest: open the book, and in the book the first-quest hint
    // takes over.
    StartGame(Story::FirstQuestOpen, 20);
    ModeChange("merge", "main");
    ASSERT_EQ(Visible(), Strings{ "start_next_quest" });
    // One event has two effects here: it finishes the hint that asked for the book, and it shows
    // the hint that belongs into the book. The first must have cleared the place by the time the
    // second is considered, or the one-at-a-time rule would block it.
    PopupShown("questbook");
    EXPECT_TRUE(Hint("start_next_quest").IsDone());
    EXPECT_EQ(Visible(), Strings{ "first_quest" });
    // Several hints listen to the event, but the message may appear only once.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "show popup: questbook"), 1);
}

TEST_F(MapHintsTest, TheShownHintTypesItsTextAndPointsAtTheDreamBoardButtonOnlyOnTheMap)
{
    StartGame(Story::FirstQuestOpen, 0, { "first_quest" });
    // A real switch and not a raised event, because the text and the finger are drawn according to
    // the current mode.
    Modes().SwitchTo("main");
    StepSeconds(1.0);
    ASSERT_EQ(Visible(), Strings{ "play_merge_game" }) << "arriving from the title";
    // Leaves time for the typewriter to write out the whole text that is compared below.
    StepSeconds(4.0);
    Engine::SceneObject* text = GetScene().FindObjectByName("HintText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->FindComponent<Engine::Label>()->GetText(), "Not enough dream points yet. Tap Dream and play the board to earn more!");

    Engine::SceneObject* finger = GetScene().FindObjectByName("HintFinger");
    Engine::SceneObject* button = GetScene().FindObjectByName("DreamBoardButton");
    ASSERT_NE(finger, nullptr);
    ASSERT_NE(button, nullptr);
    // As used here, corner 0 gives the left and lower edge, corner 1 the upper edge and corner 3
    // the right edge.
    const auto corners = button->FindComponent<Engine::RectTransform>()->GetWorldCorners();
    const glm::vec3 at = finger->GetTransform().GetPosition();
    EXPECT_GT(at.x, corners[0].x);
    EXPECT_LT(at.x, corners[3].x);
    EXPECT_GT(at.y, corners[1].y) << "just above the button";
    // The finger may be at most two button heights above the upper edge. For a button from y 100
    // to y 150 that allows 150 to 250.
    EXPECT_LT(at.y, corners[1].y + (corners[1].y - corners[0].y) * 2.0f);

    // Without a control of that name the finger hides; the text stays.
    button->SetActive(false);
    Step();
    // An inactive button counts as missing. The finger returns one frame after the button does, so
    // the target is checked again while the hint is up and not only when it is first shown.
    EXPECT_FALSE(finger->IsActiveSelf());
    button->SetActive(true);
    Step();
    EXPECT_TRUE(finger->IsActiveSelf());

    // Opening the board takes the merge hint away; a hint still up on the board is not drawn over it.
    Modes().SwitchTo("merge");
    Step();
    // The real switch activates the board mode, which is what finishes the merge hint.
    EXPECT_TRUE(Visible().empty());
    // A new game starts here, so text, finger and button from above belong to a scene that is
    // gone.
    StartGame(Story::FirstQuestDone, 20, { "first_quest" });
    ModeChange("quest", "main");
    ASSERT_EQ(Visible(), Strings{ "quest_book_after_quest" });
    // The content is the drawn part of a hint and is switched separately: IsVisible tells that the
    // hint is up, the content's active flag whether it is on the screen at the moment.
    Engine::SceneObject* content = Hint("quest_book_after_quest").content.Get();
    ASSERT_NE(content, nullptr);
    Modes().SwitchTo("merge");
    StepSeconds(3.0);
    // Entering the board does not finish this hint. It stays up, which keeps its place taken,
    // while its content is switched off until the map is back.
    EXPECT_TRUE(Hint("quest_book_after_quest").IsVisible());
    EXPECT_FALSE(content->IsActiveSelf());
    Modes().SwitchTo("main");
    StepSeconds(4.0);
    EXPECT_TRUE(content->IsActiveSelf());
    Engine::Label* label = content->FindComponentInChildren<Engine::Label>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Well done! Open the quest book again to see what comes next.");

    // A hint shown while a story plays is typed out once the map is back.
    StartGame(Story::FirstQuestOpen, 20);
    Modes().SwitchTo("quest");
    // The mode manager is in "quest" while the raised event reports an arrival on the map. The
    // hint therefore becomes visible in a mode in which its content is not drawn.
    ModeChange("merge", "main");
    ASSERT_EQ(Visible(), Strings{ "start_next_quest" });
    Engine::SceneObject* shownLater = Hint("start_next_quest").content.Get();
    EXPECT_FALSE(shownLater->IsActiveSelf());
    Modes().SwitchTo("main");
    // The text has to be typed after the return to the map; a typewriter started while the content
    // was off might never get to finish it.
    StepSeconds(4.0);
    EXPECT_EQ(shownLater->FindComponentInChildren<Engine::Label>(true)->GetText(),
              "You have enough dream points. Open the quest book to start the next quest!");
}

// The first-quest hint is about the book's first price: with the book closed before the quest is
// started, its text does not float over the map; it comes back with the book, still not done.
TEST_F(MapHintsTest, TheFirstQuestHintIsDrawnOnlyWhileTheBookIsOpen)
{
    StartGame(Story::FirstQuestOpen, 20);
    // Coming from the title with 20 dream points for a quest of 10 meets the conditions of
    // "start_next_quest". Opening the book below finishes that hint, and "first_quest" takes its
    // place.
    Modes().SwitchTo("main");
    StepSeconds(1.0);
    auto* popups = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
    // The popup is opened through the manager, since raising the event alone would leave no book
    // on the screen.
    popups->Show("questbook");
    StepSeconds(1.5);
    ASSERT_EQ(Visible(), Strings{ "first_quest" });
    Engine::SceneObject* content = Hint("first_quest").content.Get();
    ASSERT_NE(content, nullptr);
    // Asks for the state including all parents, so it does not matter here whether the content
    // itself or an object above it is switched off.
    EXPECT_TRUE(content->IsActiveInHierarchy());

    popups->Hide("questbook");
    // Gives the book time to close before its visibility and the hint's content are read.
    StepSeconds(1.5);
    EXPECT_FALSE(popups->IsVisible("questbook"));
    // Closing the book is not what the hint asks for, so it stays up and not done; only its
    // drawing stops.
    EXPECT_EQ(Visible(), Strings{ "first_quest" });
    EXPECT_FALSE(Hint("first_quest").IsDone());
    EXPECT_FALSE(content->IsActiveInHierarchy()) << "the hint's text is drawn over the map";

    popups->Show("questbook");
    StepSeconds(1.5);
    // The hint was not triggered anew by a finished state or a restart: it was up all along, and
    // its content returns with the book.
    EXPECT_TRUE(content->IsActiveInHierarchy());
}

} // namespace
