/*
 * Takes an order slot through its cycle: it counts matching items on the board, gives them up on a
 * press, shrinks, counts down and brings out the next goal. The press settles the slot's level and
 * the stored record at once, while the taken items, the card and the timer need further frames.
 * Some tests hide or restart the board in the middle of that cycle to check what is kept. The last
 * ones attach the game's own animator controller and follow the card's states.
 */
#include "support/MergeBoardFixture.h"

#include "game/merge/BoardRecordJson.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

using Modules::Game::Merge::MergeQuest;

// The slot has two goals here: three level 2 flowers for 10 dream points, then one level 1 fruit.
// The second is the last and therefore repeats.
class MergeQuestSlotTest : public MergeBoardFixture {
protected:
    // The first goal wants three flowers of level 2.
    void StartWithFlowers(int count)
    {
        std::vector<std::pair<int, ResourceDataObject>> layout;
        for (int i = 0; i < count; ++i)
            layout.push_back({ i, Item("Flower", 2) });
        // A shadowed flower of the wanted kind joins every layout. With a count of 2 the board
        // holds three such flowers, but the goal must stay open.
        layout.push_back({ 30, Item("Flower", 2, true) });
        StartBoard(layout);
        Step();
    }
};

TEST_F(MergeQuestSlotTest, TicksEveryWantedItemAndTakesTheOldestOnPress)
{
    StartWithFlowers(5);
    EXPECT_EQ(slot->GetRequiredAmountText(), "\u00D73");
    EXPECT_TRUE(slot->isGoalAchieved);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ItemOn(i)->IsCheckMarkShown()) << i;
    EXPECT_FALSE(ItemOn(30)->IsCheckMarkShown()) << "shadowed items are not counted";
    const MergeQuest* shown = nullptr;
    const Engine::Subscription showing = questManager->onShowQuestCompleted.Subscribe([&](const MergeQuest* goal) { shown = goal; });
    int completed = 0;
    const Engine::Subscription completion = questManager->onQuestCompleted.Subscribe([&] { ++completed; });

    // Everything up to the next wait is checked without a frame in between, so the events, the new
    // slot level and the check marks have to be settled inside the press.
    slot->OnClick();
    EXPECT_EQ(completed, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->givenDreamPoints, 10);
    EXPECT_EQ(manager->lastCompletedQuest, shown);
    EXPECT_FALSE(slot->isActive);
    EXPECT_EQ(slot->currentSlotLevel, 2);
    EXPECT_FALSE(ItemOn(3)->IsCheckMarkShown()) << "no other slot wants the rest";
    EXPECT_NE(ItemOn(0), nullptr) << "the taken items fly before they go";
    StepSeconds(3.0);
    // Tiles 0 to 2 were filled first, so they hold the oldest flowers. Once these are gone, their
    // tiles and their entries in the record must be empty too.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ItemOn(i), nullptr) << i;
        EXPECT_TRUE(tileManager->IsFree(i));
        EXPECT_TRUE(RecordOf(i).IsEmpty());
    }
    EXPECT_NE(ItemOn(3), nullptr);
    EXPECT_EQ(manager->GetRecord().slotLevels, std::vector<int>{ 2 });
    ExpectBoardInvariants();
}

TEST_F(MergeQuestSlotTest, APressWithTooFewItemsDoesNothing)
{
    StartWithFlowers(2);
    EXPECT_FALSE(slot->isGoalAchieved);
    slot->OnClick();
    EXPECT_TRUE(slot->isActive);
    EXPECT_EQ(slot->currentSlotLevel, 1);
}

TEST_F(MergeQuestSlotTest, CountdownShowsMinutesAndWholeSecondsAndTheNextGoalComesOut)
{
    StartWithFlowers(3);
    slot->OnClick();
    StepSeconds(0.8); // shrink and the half-second pause
    ASSERT_EQ(slot->GetPhase(), Modules::Game::Merge::MergeQuestSlot::Phase::Countdown);
    EXPECT_TRUE(slot->IsTimerShown());
    EXPECT_EQ(slot->GetTimerText(), "0:10");
    // About 9.1 of the ten seconds are left, which rounds up to 0:10. The next 0.2 seconds take it
    // below 9, hence 0:09.
    StepSeconds(0.9);
    EXPECT_EQ(slot->GetTimerText(), "0:10");
    StepSeconds(0.2);
    EXPECT_EQ(slot->GetTimerText(), "0:09");
    StepSeconds(9.0);
    EXPECT_FALSE(slot->IsTimerShown());
    StepSeconds(0.5);
    EXPECT_TRUE(slot->isActive);
    EXPECT_EQ(slot->GetRequiredAmountText(), "\u00D71");
    EXPECT_EQ(slot->GetRequiredItemData(), Identity(classes.fruit, 1));
}

TEST_F(MergeQuestSlotTest, TheLastGoalRepeats)
{
    starter->instantiatedResources[0] = Item("Fruit", 1);
    starter->instantiatedResources[1] = Item("Fruit", 1);
    manager->GetRecord();
    StartBoard();
    // Jumps straight to the last goal. The slot is changed by hand, so the quest manager is told
    // to check again before the goal is read.
    slot->currentSlotLevel = 2;
    questManager->CheckForUpdate();
    ASSERT_TRUE(slot->isGoalAchieved);
    slot->OnClick();
    EXPECT_EQ(slot->currentSlotLevel, 2);
    // Covers the shrink, the pause and the ten-second countdown, with time for the card to come
    // out again.
    StepSeconds(12.0);
    EXPECT_TRUE(slot->isActive);
    EXPECT_TRUE(slot->isGoalAchieved) << "the second fruit counts for the repeated goal";
}

TEST_F(MergeQuestSlotTest, HidingTheBoardKeepsTheSecondsTheCountdownHadLeft)
{
    StartWithFlowers(3);
    slot->OnClick();
    // 0.8 seconds bring the slot to its countdown and 3 more leave 7 of its 10 seconds. The minute
    // spent hidden must not count.
    StepSeconds(0.8 + 3.0);
    boardObject->SetActive(false);
    StepSeconds(60.0);
    boardObject->SetActive(true);
    // After hiding, the board is switched on, started without a reset of its state and only then
    // resumed, and the timer is read with no frame in between.
    manager->StartGame(false);
    manager->ResumeAfterHidden();
    EXPECT_EQ(slot->GetTimerText(), "0:07");
    StepSeconds(7.1);
    EXPECT_FALSE(slot->IsTimerShown());
}

TEST_F(MergeQuestSlotTest, HidingTheBoardWhileASlotShrinksFinishesTheFulfilmentLater)
{
    StartWithFlowers(3);
    slot->OnClick();
    // Three frames into the shrink, well before the countdown would begin.
    Step(3);
    boardObject->SetActive(false);
    Step();
    boardObject->SetActive(true);
    manager->StartGame(false);
    manager->ResumeAfterHidden();
    // No frame has run since the resume, so the rest of the shrink and the pause is skipped and
    // the countdown is already showing.
    EXPECT_TRUE(slot->IsTimerShown());
    StepSeconds(11.0);
    EXPECT_TRUE(slot->isActive);
    ExpectBoardInvariants();
}

TEST_F(MergeQuestSlotTest, AFulfilmentIsSavedAtOnceAndARestartShowsTheNextGoal)
{
    StartWithFlowers(4);
    slot->OnClick();
    // Read straight after the press, without a call to Save or a frame. The three taken flowers
    // must already be missing from the record although they are still flying, or quitting now
    // would bring them back.
    const auto record = Modules::Game::Merge::ReadBoardRecord(GetStore().GetString("merge_game_state"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->slotLevels, std::vector<int>{ 2 });
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(record->resourceDataObjects[static_cast<size_t>(i)].IsEmpty()) << i;
    EXPECT_FALSE(record->resourceDataObjects[3].IsEmpty());

    // Quit during the countdown and start again: no countdown, the second goal is out.
    StepSeconds(4.0);
    RestartBoard();
    StartBoard();
    EXPECT_TRUE(slot->isActive);
    EXPECT_FALSE(slot->IsTimerShown());
    EXPECT_EQ(slot->currentSlotLevel, 2);
    EXPECT_EQ(slot->GetRequiredItemData(), Identity(classes.fruit, 1));
    ASSERT_NE(ItemOn(3), nullptr);
    EXPECT_EQ(ItemOn(0), nullptr);
    ExpectBoardInvariants();
}

TEST_F(MergeQuestSlotTest, TheCardShowsTheGoalAndItsReward)
{
    StartWithFlowers(1);
    EXPECT_EQ(slot->GetRequiredAmountText(), "\u00D73");
    EXPECT_EQ(slot->GetRewardText(), "10");
}

// Rounding up happens before the split into minutes: 125.5 becomes 126 seconds, which is 2:06. A
// negative rest shows as 0:00.
TEST(MergeQuestSlotCountdown, ReadsAsMinutesAndSecondsRoundedUp)
{
    using Modules::Game::Merge::MergeQuestSlot;
    EXPECT_EQ(MergeQuestSlot::FormatCountdown(19.0), "0:19");
    EXPECT_EQ(MergeQuestSlot::FormatCountdown(18.2), "0:19");
    EXPECT_EQ(MergeQuestSlot::FormatCountdown(60.0), "1:00");
    EXPECT_EQ(MergeQuestSlot::FormatCountdown(125.5), "2:06");
    EXPECT_EQ(MergeQuestSlot::FormatCountdown(-0.3), "0:00");
}

// The card with the game's own controller: it glows and hops once when it can be delivered, and
// shakes when a press cannot deliver.
class MergeQuestCardTest : public MergeQuestSlotTest {
protected:
    // The animator sits on the slot's object, but the clips move the Card child, so the tests
    // measure the child's transform.
    MergeQuestCardTest()
    {
        Engine::SceneObject& card = GetScene().CreateObject("Card", &slot->GetSceneObject());
        GetScene().CreateObject("Glow", &card);
        cardAnimator = &slot->GetSceneObject().AddComponent<Engine::Animator>();
        cardAnimator->SetController(gameContent.Load<Engine::AnimatorController>("anim/merge/order_card.controller.json"));
        slot->animator = Engine::Ref<Engine::Animator>(cardAnimator);
        cardTransform = &card.GetTransform();
    }

    // Reads the content folder of the source tree, so renaming a state or parameter in the
    // controller breaks these tests. As a member it is ready before the constructor's body loads
    // from it.
    Engine::ContentLibrary gameContent{ std::string(LB_SOURCE_DIR) + "/content" };
    Engine::Animator* cardAnimator = nullptr;
    Engine::Transform* cardTransform = nullptr;
};

TEST_F(MergeQuestCardTest, HopsWhenItBecomesDeliverableAndGlowsUntilDelivered)
{
    StartWithFlowers(2);
    Step(2);
    EXPECT_TRUE(cardAnimator->IsInState("Idle"));
    // The third flower completes the goal. The parameter is set within this call, but the animator
    // needs frames to change state.
    manager->InstantiateResource(Identity(classes.flower, 2), 10, false, nullptr, glm::vec2(0.0f));
    ASSERT_TRUE(slot->isGoalAchieved);
    EXPECT_TRUE(cardAnimator->GetBool("GoalAchieved"));
    Step(2);
    EXPECT_TRUE(cardAnimator->IsInState("Jump"));
    // Catches the card in the air. Half a second later the hop is over, the card is back at height
    // 0 and the state is Ready.
    StepSeconds(0.15);
    EXPECT_GT(cardTransform->GetLocalPosition().y, 5.0f) << "the card hops";
    StepSeconds(0.5);
    EXPECT_TRUE(cardAnimator->IsInState("Ready"));
    EXPECT_NEAR(cardTransform->GetLocalPosition().y, 0.0f, 1e-3f);
    // Another board change while it is ready keeps it glowing, without a second hop.
    manager->InstantiateResource(Identity(classes.flower, 1), 11, false, nullptr, glm::vec2(0.0f));
    // The extra level 1 flower does not change the goal, which stays achieved, so the animator
    // must not go back to Jump.
    Step(2);
    EXPECT_TRUE(cardAnimator->IsInState("Ready"));

    slot->OnClick();
    Step(2);
    EXPECT_TRUE(cardAnimator->IsInState("Idle"));
}

TEST_F(MergeQuestCardTest, APressThatCannotDeliverShakesTheCard)
{
    StartWithFlowers(2);
    Step(2);
    slot->OnClick();
    EXPECT_TRUE(slot->isActive) << "nothing is delivered";
    Step(2);
    EXPECT_TRUE(cardAnimator->IsInState("Shake"));
    StepSeconds(0.1);
    // The sign is dropped because a shake may have the card on either side of its place at this
    // moment.
    EXPECT_GT(std::abs(cardTransform->GetLocalPosition().x), 1.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(cardAnimator->IsInState("Idle"));
    EXPECT_NEAR(cardTransform->GetLocalPosition().x, 0.0f, 1e-3f);
}

} // namespace
} // namespace Testing::Merge
