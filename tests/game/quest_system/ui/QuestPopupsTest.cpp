/*
 * Drives three popups of the quest flow, for story lines, a finished quest and the start of a
 * chapter, through the popup manager and simulated taps. Each test starts a story with only the
 * template it needs, shows the popup or lets the quest manager show it, and then steps time to
 * watch sprites, typed text, the progress bar or the position. What a tap leads to is read from a
 * callback, the log or the recorded state changes of the quest manager.
 */
#include "support/StoryFixture.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/ui/widgets/TypeWriter.h"
#include "game/quest_system/data_objects/QuestCharacterDefinition.h"
#include "game/quest_system/data_objects/QuestCompletePopupArgs.h"
#include "game/quest_system/data_objects/steps/QuestStepStory.h"
#include "game/quest_system/ui/popups/quest_complete/QuestCompletePopup.h"
#include "game/ui/panels/quest_story/QuestStoryPopup.h"
#include "game/ui/panels/quest_story/QuestStoryPopupArgs.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace Testing::Story;
using Modules::Game::QuestSystem::DataObjects::QuestCharacterDefinition;
using Modules::Game::QuestSystem::DataObjects::Steps::QuestStepStory;
using Modules::Game::QuestSystem::DataObjects::Steps::QuestStorySpeaker;
using Modules::Game::UI::Panels::QuestStory::QuestStoryPopup;
using Modules::Game::UI::Panels::QuestStory::QuestStoryPopupArgs;

class QuestPopupsTest : public StoryFixture {
protected:
    // The screen size is fixed so that the tap position used by Tap, 640 by 300, lies on the
    // screen and halfway across it.
    QuestPopupsTest() { Engine::Screen::SetSize(1280, 720); }

    // Press and release each get a frame of their own, so an update sees the pointer down before
    // it sees it go up.
    void Tap()
    {
        Engine::Input::PointerDown(640, 300);
        Step();
        Engine::Input::PointerUp(640, 300);
        Step();
    }
};

// Sprite names are built from the character's name, the mood and, for the listener's version,
// "-gray", as in "tobin-sad-gray". "happy" has to stay the first entry, since the case of a mood
// without portrait expects that one.
std::shared_ptr<QuestCharacterDefinition> MakeCharacter(const std::string& name)
{
    auto character = std::make_shared<QuestCharacterDefinition>();
    character->name = name;
    character->images = { { "happy", name + "-happy", name + "-happy-gray" }, { "sad", name + "-sad", name + "-sad-gray" } };
    return character;
}

TEST_F(QuestPopupsTest, TheSpeakerShowsInColourTheListenerInGreyAndAnEmptySideStaysHidden)
{
    // The story can be empty because the popup gets its line from the step in its arguments.
    Start(MakeStory({}), { "quest/QuestStoryPopup.prefab.json" });
    struct Case {
        const char* name;
        bool hasLeft;
        QuestStorySpeaker speaker;
        const char* rightMood;
        const char* leftSprite; // null: hidden
        const char* rightSprite;
    };
    // The third case asks for "angry", which no character has: the portrait shown is
    // "tobin-happy", the first in the list, in colour since the right side speaks, while the left
    // side turns to "mira-happy-gray".
    const Case cases[] = {
        { "right speaks, nobody left", false, QuestStorySpeaker::SpeakerRight, "sad", nullptr, "tobin-sad" },
        { "left speaks", true, QuestStorySpeaker::SpeakerLeft, "sad", "mira-happy", "tobin-sad-gray" },
        { "a mood without portrait", true, QuestStorySpeaker::SpeakerRight, "angry", "mira-happy-gray", "tobin-happy" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto step = std::make_shared<QuestStepStory>();
        if (c.hasLeft)
            step->characterLeft = MakeCharacter("mira");
        step->characterLeftMood = "happy";
        step->characterRight = MakeCharacter("tobin");
        step->characterRightMood = c.rightMood;
        step->speaker = c.speaker;
        step->locaKey = "Hello";
        // The arguments take a plain pointer to the step, so the shared pointer above must keep it
        // alive until the popup has been dealt with at the end of the round. No callback is
        // passed, so proceeding has to work without one.
        popups->Show("quest_story", std::make_shared<QuestStoryPopupArgs>(step.get(), nullptr));
        auto* popup = dynamic_cast<QuestStoryPopup*>(popups->Find("quest_story"));
        ASSERT_NE(popup, nullptr);
        Step();
        EXPECT_EQ(popup->characterLeftImage->GetSceneObject().IsActiveSelf(), c.leftSprite != nullptr);
        if (c.leftSprite) {
            EXPECT_EQ(popup->characterLeftImage->GetSpriteName(), c.leftSprite);
        }
        EXPECT_TRUE(popup->characterRightImage->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(popup->characterRightImage->GetSpriteName(), c.rightSprite);
        const bool rightSpeaks = c.speaker == QuestStorySpeaker::SpeakerRight;
        EXPECT_EQ(popup->bubbleRight->IsActiveSelf(), rightSpeaks);
        EXPECT_EQ(popup->bubbleLeft->IsActiveSelf(), !rightSpeaks);
        Engine::Label* name = rightSpeaks ? popup->nameRight.Get() : popup->nameLeft.Get();
        EXPECT_EQ(name->GetText(), rightSpeaks ? "tobin" : "mira");
        // Two seconds are enough for the typewriter to write five letters. The text equals the key
        // because the fixture has no texts to look it up in.
        StepSeconds(2.0);
        EXPECT_EQ((rightSpeaks ? popup->storyRight : popup->storyLeft)->textWidget->GetText(), "Hello");
        // Proceeding and waiting a second ends this popup, so the next case can show the same id
        // with another step.
        popup->Proceed();
        StepSeconds(1.0);
    }
}

TEST_F(QuestPopupsTest, TheFirstTapCompletesTheLineTheNextProceedsOnceHoweverOftenThePlayerTaps)
{
    Start(MakeStory({}), { "quest/QuestStoryPopup.prefab.json" });
    auto step = std::make_shared<QuestStepStory>();
    step->characterLeft = MakeCharacter("mira");
    // The line has to be long enough to be still in writing when the first tap comes; a short one
    // would be finished, and that tap would already proceed.
    step->locaKey = "A rather long line that takes the typewriter a good while to write out.";
    int proceeded = 0;
    popups->Show("quest_story", std::make_shared<QuestStoryPopupArgs>(step.get(), [&] { ++proceeded; }));
    auto* popup = dynamic_cast<QuestStoryPopup*>(popups->Find("quest_story"));
    ASSERT_NE(popup, nullptr);
    Step(); // its first frame: writing begins; a tap that showed the popup would not count
    Tap();
    EXPECT_EQ(proceeded, 0);
    EXPECT_EQ(popup->storyLeft->textWidget->GetText(), step->locaKey);
    EXPECT_FALSE(popup->storyLeft->IsWriting());
    // The line is complete, so the first of these three taps proceeds and the other two must not
    // call back again.
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(proceeded, 1);
    // The odd spelling is the text that is logged; the count only finds the message if it is
    // spelled the same here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "proceeed"), 1);
}

TEST_F(QuestPopupsTest, TheProgressBarRunsFromBeforeTheQuestToNowAtTheSpeedOfTheWholeChapter)
{
    struct Case {
        int completeBefore;
        float from;
        float to;
        // The speed comes from the whole share reached, spread over two seconds. One quest of four
        // gives 0.25 / 2 = 0.125 per second, so 0.25 takes 2 seconds. Four of four give 1.0 / 2 =
        // 0.5 per second, so the last quarter takes only 0.5 seconds.
        double seconds;
        const char* label;
    };
    const Case cases[] = {
        { 0, 0.0f, 0.25f, 2.0, "25%" },  // 0.125 per second
        { 3, 0.75f, 1.0f, 0.5, "100%" }, // 0.5 per second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the second case could load quest states that the first one stored and start
        // from the wrong share.
        GetStore().DeleteAll();
        Start(MakeStory({ MakeChapter("c", { MakeQuest("n1"), MakeQuest("n2"), MakeQuest("n3"), MakeQuest("n4") }) }),
              { "quest/QuestCompletePopup.prefab.json" });
        manager->StartChapter("c");
        // Starting the chapter moves the manager on by itself; setting it to Idle gives the state
        // change checked at the end a known beginning.
        manager->SetState(QuestManagerState::Idle);
        const char* ids[] = { "n1", "n2", "n3", "n4" };
        // The bound includes the quest the popup is about: with three complete before, the loop
        // marks n1 to n4 and the popup is shown for n4.
        for (int i = 0; i <= c.completeBefore; ++i)
            quests->MarkComplete(ids[i], true);
        popups->Show("quest_complete", std::make_shared<Modules::Game::QuestSystem::DataObjects::QuestCompletePopupArgs>(
                                           story->FindQuestDefinition(ids[c.completeBefore])));
        auto* popup = dynamic_cast<Modules::Game::QuestSystem::UI::Popups::QuestComplete::QuestCompletePopup*>(
            popups->Find("quest_complete"));
        ASSERT_NE(popup, nullptr);
        Step(2);
        // The bar has already moved a little in the first frames, which the tolerance allows for.
        EXPECT_NEAR(popup->progressBar->progress, c.from, 0.03f);
        // At half of the running time the bar must be clearly between both ends, which rules out a
        // jump and a run at the wrong speed.
        StepSeconds(c.seconds * 0.5);
        EXPECT_GT(popup->progressBar->progress, c.from + 0.03f);
        EXPECT_LT(popup->progressBar->progress, c.to - 0.02f);
        StepSeconds(c.seconds * 0.5 + 0.15);
        EXPECT_NEAR(popup->progressBar->progress, c.to, 0.001f);
        EXPECT_EQ(popup->progressLabel->GetText(), c.label);
        // Changes from starting the chapter are dropped. Of the two taps that follow, only one may
        // finish the quest.
        changes.clear();
        Tap();
        Tap();
        EXPECT_EQ(std::count(changes.begin(), changes.end(), "Idle>QuestFinished"), 1);
    }
}

TEST_F(QuestPopupsTest, TheChapterStartPopupStandsInPlaceAndStillSlidesOutOnTheTap)
{
    Start(MakeStory({ MakeChapter("c", {}) }), { "quest/ChapterStartPopup.prefab.json" });
    manager->StartChapter("c");
    auto* popup = popups->Find("chapter_start");
    ASSERT_NE(popup, nullptr);
    // The position is taken before any frame has passed, so a slide-in would show as a difference
    // after the three steps.
    const float home = popup->wrapper->GetTransform().GetPosition().y;
    Step(3);
    EXPECT_FLOAT_EQ(popup->wrapper->GetTransform().GetPosition().y, home); // no slide-in
    Tap();
    EXPECT_THAT(changes, ::testing::Contains("ChapterStarted>ChapterIntro"));
    Step(5);
    // The tap has already moved the quest manager on, yet the popup must still exist here and be
    // moving upwards; it is gone from the popup manager only after the animation.
    EXPECT_GT(popup->wrapper->GetTransform().GetPosition().y, home); // sliding out
    StepSeconds(1.0);
    EXPECT_EQ(popups->Find("chapter_start"), nullptr);
}

} // namespace
