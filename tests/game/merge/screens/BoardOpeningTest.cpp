/*
 * Plays the way from the home screen to the merge board with the shipped content and a prepared
 * save. The store is filled before the scene is built, because the managers read it while starting
 * up. The test then presses the Dream button, steps until the board's screen exists and examines
 * that very frame: balances, orders and icons must already show the saved values instead of the
 * prefab's placeholders.
 */
#include "support/ReturningPlayer.h"
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/game_modes/GameModeManager.h"
#include "game/merge/BoardRecordJson.h"
#include "game/merge/MergeQuest.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/screens/MergeScreen.h"
#include "game/ui/panels/coins/CoinsPanel.h"
#include "game/ui/panels/dream_points/DreamPointsPanel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Modules::Game::Merge::MergeQuestSlot;

// The whole game as it ships, from the home screen's Dream button to the board.
class BoardOpeningTest : public Testing::RuntimeFixture {
protected:
    BoardOpeningTest() : gameContent(std::filesystem::path(LB_SOURCE_DIR) / "content")
    {
        // Makes the shipped content the current library, before the scene's prefab is loaded from
        // it.
        Engine::ContentLibrary::SetCurrent(&gameContent);
    }
    ~BoardOpeningTest() override
    {
        // The library is a member and is destroyed after this body has run, so the current pointer
        // is cleared first and does not outlive it.
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    Engine::ContentLibrary gameContent;
};

TEST_F(BoardOpeningTest, DreamShowsTheBoardWithItsRealValuesAfterTheLoadingScreen)
{
    // A player some way in: balances and orders that no template shows.
    GetStore().SetString("currency_state", R"({"items": [{"currencyId": 1, "amount": 3456}, {"currencyId": 2, "amount": 67}]})");
    Modules::Game::Merge::MergeGameState board;
    board.level = 3;
    board.xp = 40;
    // Three different levels, so slots that were mixed up or left at a default would show.
    board.slotLevels = { 3, 2, 4 };
    board.tutorialStage = 2;
    GetStore().SetString("merge_game_state", Modules::Game::Merge::WriteBoardRecord(board));
    Testing::SetReturningPlayer(GetStore());
    GetScene().InstantiateRoots(*gameContent.Load<Engine::Prefab>("scenes/game.scene.json"));
    Step(2);
    GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>()->SwitchTo("main");
    Step();
    // The home screen's first frame shows the balances too.
    auto* homeCoins = GetScene().FindFirst<Modules::Game::UI::Panels::Coins::CoinsPanel>();
    ASSERT_NE(homeCoins, nullptr);
    // The panel groups thousands with a dot: 3456 reads 3.456.
    EXPECT_EQ(homeCoins->textAmount->GetText(), "3.456");
    Step(2);

    Engine::SceneObject* dream = GetScene().FindObjectByName("DreamBoardButton");
    ASSERT_NE(dream, nullptr);
    const double pressed = Engine::Time::GameTime();
    dream->FindComponent<Engine::Button>()->Press();
    Modules::Game::UI::Screens::Merge::MergeScreen* screen = nullptr;
    // Stops at the first frame in which the board's screen can be found; the limit of 600 frames
    // ends the test if it does not appear.
    for (int frame = 0; frame < 600 && !screen; ++frame) {
        Step();
        screen = GetScene().FindFirst<Modules::Game::UI::Screens::Merge::MergeScreen>();
    }
    ASSERT_NE(screen, nullptr);
    // This is the first frame drawn with the board.
    EXPECT_LE(Engine::Time::GameTime() - pressed, 2.0 + 1.0 / 60.0 + 1e-6) << "two seconds of loading, at most a frame more";

    auto* coins = GetScene().FindFirst<Modules::Game::UI::Panels::Coins::CoinsPanel>();
    auto* dreamPoints = GetScene().FindFirst<Modules::Game::UI::Panels::DreamPoints::DreamPointsPanel>();
    ASSERT_TRUE(coins && dreamPoints);
    EXPECT_EQ(coins->textAmount->GetText(), "3.456");
    EXPECT_EQ(dreamPoints->textAmount->GetText(), "67");
    const std::vector<MergeQuestSlot*> slots = GetScene().FindAll<MergeQuestSlot>();
    ASSERT_EQ(slots.size(), 3u);
    for (size_t i = 0; i < slots.size(); ++i) {
        const MergeQuestSlot& slot = *slots[i];
        // The saved level picks the slot's goal, and the labels and icon are compared with that
        // goal, so the test does not repeat amounts from the content. The amount carries a
        // multiplication sign in front: a goal of 2 items reads ×2.
        EXPECT_EQ(slot.currentSlotLevel, board.slotLevels[i]);
        const auto& goal = slot.GetCurrentGoal();
        EXPECT_EQ(slot.requiredAmountLabel->GetText(), "\u00D7" + std::to_string(goal.requiredAmount)) << i;
        EXPECT_EQ(slot.rewardLabel->GetText(), std::to_string(goal.givenDreamPoints)) << i;
        EXPECT_EQ(slot.questIcon->GetSpriteName(), goal.resourceClass->GetTier(goal.levelOfResource).sprite) << i;
    }

    // A few frames on, nothing counts up: the panels already showed the balances.
    const std::string shownCoins = coins->textAmount->GetText();
    // A panel that started from another value and counted towards the balance would show a
    // different text in one of the two readings.
    Step(10);
    EXPECT_EQ(coins->textAmount->GetText(), shownCoins);
}

} // namespace
