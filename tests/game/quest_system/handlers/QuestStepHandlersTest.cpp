/*
 * Plays short quests through the quest manager and checks what their steps leave behind in the
 * popups, the quest screen, an animator, the log and the manager's state. Each test builds its
 * steps and hands them to StartWithSteps, which wraps them into a single quest of a single chapter
 * and starts it; the test then advances time itself. The manager's context gives the current
 * handler and step index, which lets some tests check the timing frame by frame. A quest that got
 * through its steps ends in QuestCompleted.
 */
#include "support/StoryFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/managers/CharacterManager.h"
#include "game/quest_system/data_objects/steps/QuestStepBackground.h"
#include "game/quest_system/data_objects/steps/QuestStepDelay.h"
#include "game/quest_system/data_objects/steps/QuestStepFade.h"
#include "game/quest_system/data_objects/steps/QuestStepPlayerCharacterAnimation.h"
#include "game/quest_system/data_objects/steps/QuestStepStory.h"
#include "game/quest_system/data_objects/steps/QuestStepUnlockRoom.h"
#include "game/quest_system/handlers/QuestStepHandler.h"
#include "game/quest_system/ui/popups/quest_fade/QuestFadePopup.h"
#include "game/quest_system/ui/screens/quest/QuestScreen.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing::Story;
using namespace Modules::Game::QuestSystem::DataObjects::Steps;
using Engine::LogLevel;

// The story's managers with the game's own story popups and quest screen.
class QuestStepHandlersTest : public StoryFixture {
protected:
    // Supplies both story popups. A test that needs one to be missing passes its own list to the
    // overload below.
    void StartWithSteps(StepList steps)
    {
        StartWithSteps(std::move(steps), { "quest/QuestStoryPopup.prefab.json", "quest/QuestFadePopup.prefab.json" });
    }
    void StartWithSteps(StepList steps, std::vector<std::string> popupPaths)
    {
        Start(MakeStory({ MakeChapter("c", { MakeQuest("q", std::move(steps)) }) }), std::move(popupPaths),
              { "quest/QuestScreen.prefab.json" });
        manager->StartChapter("c");
        // The state is set by hand between chapter and quest, so that the quest is started from
        // Idle without first stepping frames.
        manager->SetState(QuestManagerState::Idle);
        manager->StartQuest("q");
    }

    // Null when there is no context or its handler is gone. Handlers change from step to step, so
    // ask again after stepping instead of keeping the pointer.
    const Modules::Game::QuestSystem::Handlers::QuestStepHandler* Handler() const
    {
        const auto* context = manager->GetContext();
        return context ? context->questStepHandler.Get() : nullptr;
    }
};

TEST_F(QuestStepHandlersTest, ADelayOfZeroFinishesOnTheFrameAfterItsStart)
{
    StartWithSteps({ MakeStep<QuestStepDelay>() });
    Step(); // created
    ASSERT_NE(Handler(), nullptr);
    Step(); // its first frame: the wait starts and cannot end in the same frame
    EXPECT_FALSE(Handler()->IsFinished());
    Step();
    // By this frame the manager may already have let go of the finished handler, so null counts as
    // finished too. Testing for it first also keeps the call from going through a null pointer.
    EXPECT_TRUE(Handler() == nullptr || Handler()->IsFinished());
    Step();
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
}

TEST_F(QuestStepHandlersTest, TwoFadesShareOnePopupAndKeepTheTextOfTheFirst)
{
    auto first = MakeStep<QuestStepFade>();
    first->locaKey = "first line";
    first->duration = 1.0f;
    // Leaves the popup up at the end of the first step, which is what gives the second one
    // something to reuse.
    first->hideWhenFinished = false;
    first->alphaEnd = 1.0f;
    auto second = MakeStep<QuestStepFade>();
    second->locaKey = "second line";
    second->duration = 1.0f;
    // Picks up at the alpha where the first fade ends, so the cover carries on without a jump.
    second->alphaStart = 1.0f;
    StartWithSteps({ first, second });
    // The checks fall at about 0.5, 1.5 and 2.7 seconds. With two steps of 1 second each, that is
    // during the first fade, during the second, and after both.
    StepSeconds(0.5);
    auto* popup = dynamic_cast<Modules::Game::QuestSystem::UI::Popups::QuestFade::QuestFadePopup*>(popups->Find("quest_fade"));
    ASSERT_NE(popup, nullptr);
    // The id is kept, not the pointer, so that a popup replaced by a new one would be noticed
    // without touching a destroyed object.
    const Engine::ObjectId shown = popup->GetId();
    StepSeconds(1.0); // the second fade has begun on the same popup
    ASSERT_NE(popups->Find("quest_fade"), nullptr);
    EXPECT_EQ(popups->Find("quest_fade")->GetId(), shown);
    EXPECT_EQ(popup->text->GetText(), "first line");
    EXPECT_EQ(popups->GetPopups().size(), 1u);
    StepSeconds(1.2); // the second step's duration is over: hidden
    EXPECT_EQ(popups->Find("quest_fade"), nullptr);
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
}

TEST_F(QuestStepHandlersTest, AStoryStepLastsUntilTheTapAndTheNextStepStartsOnTheFollowingUpdate)
{
    auto line = MakeStep<QuestStepStory>();
    line->locaKey = "hello";
    // The delay behind the story step gives the manager a step 1 to move to, so the change of
    // index can be seen.
    StartWithSteps({ line, MakeStep<QuestStepDelay>() });
    // Three seconds without input must leave the quest at step 0, as this step has no time limit.
    StepSeconds(3.0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "STORY HANDLER BEGIN"));
    ASSERT_TRUE(popups->IsVisible("quest_story"));
    EXPECT_EQ(manager->GetContext()->stepId, 0);
    Engine::Input::PointerDown(640, 360);
    Step(); // the tap: the handler finishes
    EXPECT_TRUE(Handler()->IsFinished());
    EXPECT_EQ(manager->GetContext()->stepId, 0);
    Engine::Input::PointerUp(640, 360);
    Step(); // the manager moves on
    EXPECT_EQ(manager->GetContext()->stepId, 1);
}

TEST_F(QuestStepHandlersTest, AStoryStepWithoutItsPopupGoesOnWithAnError)
{
    // The empty list leaves the popup manager without a story popup. The step must then finish by
    // itself, since there is nothing to tap and the quest would otherwise hang.
    StartWithSteps({ MakeStep<QuestStepStory>() }, {});
    StepSeconds(0.2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Popup prefab not found: quest_story"));
    EXPECT_EQ(log.Count(LogLevel::Error, "The story popup could not be shown"), 1);
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
}

TEST_F(QuestStepHandlersTest, ABackgroundStepShowsItsPictureOnTheQuestScreenAndOneWithoutHidesIt)
{
    auto picture = MakeStep<QuestStepBackground>();
    picture->background = "shape:rect?w=8&h=8&fill=#343A6B";
    picture->screenId = "elsewhere"; // never consulted
    auto delay = MakeStep<QuestStepDelay>();
    delay->delay = 1.0f;
    StartWithSteps({ picture, delay, MakeStep<QuestStepBackground>() });
    // No frame is stepped between starting the quest and this call, so the screen is already up
    // when the picture step runs.
    screens->Show("quest");
    auto* screen = dynamic_cast<Modules::Game::QuestSystem::UI::Screens::Quest::QuestScreen*>(screens->Find("quest"));
    ASSERT_NE(screen, nullptr);
    // At 0.5 seconds the delay of 1 second is still running and the picture stays. At 1.5 it is
    // over, and the last step, which has no picture, has cleared the name and hidden the object.
    StepSeconds(0.5);
    EXPECT_TRUE(screen->background->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(screen->background->GetSpriteName(), "shape:rect?w=8&h=8&fill=#343A6B");
    StepSeconds(1.0);
    EXPECT_FALSE(screen->background->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(screen->background->GetSpriteName(), "");
}

TEST_F(QuestStepHandlersTest, AnUnlockRoomStepWithoutAWorldMapWarnsAndTheStoryGoesOn)
{
    auto room = MakeStep<QuestStepUnlockRoom>();
    room->roomId = "garden";
    StartWithSteps({ room });
    StepSeconds(0.2);
    // The scene has no world map, so the unlock does nothing but warn once, and the step still
    // counts as done.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing WorldMapManager"), 1);
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
}

TEST_F(QuestStepHandlersTest, AnAnimationStepSetsTheTriggerOnTheCharactersAnimatorAndAMissingCharacterIsWarnedAbout)
{
    auto wave = std::make_shared<Modules::Game::QuestSystem::DataObjects::Steps::QuestStepPlayerCharacterAnimation>();
    wave->characterId = "tobin";
    wave->animation = "Wave";
    Engine::SceneObject& tobin = GetScene().CreateObject("Tobin");
    // The animator sits on a child object, so the step has to reach it through the character's
    // animator field.
    auto& animator = GetScene().CreateObject("Body", &tobin).AddComponent<Engine::Animator>();
    auto& character = tobin.AddComponent<Modules::Game::Character::Components::CharacterComponent>();
    character.characterId = "tobin";
    character.animator = &animator;
    GetScene().CreateObject("Characters").AddComponent<Modules::Game::Character::Managers::CharacterManager>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = { { "Wave", Engine::AnimatorParameterType::Trigger } };
    // The single state has no transition that could use up the trigger, so it can still be read
    // after the quest has ended.
    controller->states = { Engine::AnimatorState{ "Idle" } };
    animator.SetController(controller);
    auto ghost = std::make_shared<Modules::Game::QuestSystem::DataObjects::Steps::QuestStepPlayerCharacterAnimation>();
    ghost->characterId = "nobody";
    ghost->animation = "Wave";
    StartWithSteps({ wave, ghost });
    StepSeconds(0.2);
    EXPECT_TRUE(animator.IsTriggerSet("Wave"));
    // The shorter text matches a warning about whichever character is missing. One match here and
    // one with the full name below mean that nobody was reported and tobin was found.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing character: "), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing character: nobody"), 1);
    EXPECT_EQ(manager->GetState(), QuestManagerState::QuestCompleted);
}

} // namespace
