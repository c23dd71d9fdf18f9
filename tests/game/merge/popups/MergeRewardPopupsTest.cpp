/*
 * Checks that the level-up and quest-complete popups credit the right currency, in the right
 * amount, and only once even when their pay method is called twice. The fixture adds a currency
 * manager with coins as id 1 and dream points as id 2 to the merge board's scene. Each test starts
 * the board, creates a popup component on a fresh object, steps a frame and compares the balance
 * around the payout.
 */
#include "game/merge/MergeBoardFixture.h"

#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"
#include "game/merge/popups/MergeLevelUpPopup.h"
#include "game/merge/popups/MergeQuestCompletePopup.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

using Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopup;
using Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopupArgs;
using Modules::Framework::Currency::DataObjects::CurrencyDefinition;
using Modules::Framework::Currency::DataObjects::CurrencyDefinitions;
using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Game::UI::Popups::MergeQuestCompletePopup;

class MergeRewardPopupsTest : public MergeBoardFixture {
protected:
    MergeRewardPopupsTest()
    {
        // Both currencies start at zero, so tests that pay only once can compare the balance
        // itself instead of a difference.
        auto definitions = std::make_shared<CurrencyDefinitions>();
        definitions->Add(CurrencyDefinition{ 1, "Coins", "COIN", "", 0, 0 });
        definitions->Add(CurrencyDefinition{ 2, "Dream points", "DREAM", "", 0, 0 });
        currencies = &GetScene().CreateObject("Currencies").AddComponent<CurrencyManager>();
        currencies->currencyDefinitions = definitions;
        currencies->InitDefaults();
        GetScene().CreateObject("GameState").AddComponent<Modules::Framework::GameState::Managers::GameStateManager>();
    }

    MergeLevelUpPopup& ShowLevelUp(std::shared_ptr<MergeLevelUpPopupArgs> args)
    {
        auto& popup = GetScene().CreateObject("LevelUp").AddComponent<MergeLevelUpPopup>();
        // The arguments go in before the popup's first frame. Null is allowed and makes the popup
        // take the board's level.
        popup.Init(std::move(args));
        Step();
        return popup;
    }

    CurrencyManager* currencies = nullptr;
};

TEST_F(MergeRewardPopupsTest, LevelUpPaysTheRowOfTheLevelReachedOnce)
{
    StartBoard();
    // The table: row 0 pays 5, row 1 pays 7, row 2 (the last) pays 9.
    struct Case {
        int level, coins;
    };
    // The row is the level reached minus 2: level 2 reads row 0 and level 3 reads row 1. Level 10
    // would be row 8, past the end, so the last row pays.
    for (const Case c : { Case{ 2, 5 }, Case{ 3, 7 }, Case{ 10, 9 } }) {
        // The balance carries over between cases, running 0, 5, 12, 21, so only the difference
        // tells what this popup paid.
        const int before = currencies->GetAmount(1);
        MergeLevelUpPopup& popup = ShowLevelUp(std::make_shared<MergeLevelUpPopupArgs>(c.level));
        EXPECT_EQ(popup.GetCoinReward(), c.coins);
        popup.CreditReward();
        popup.CreditReward();
        EXPECT_EQ(currencies->GetAmount(1) - before, c.coins) << "level " << c.level;
    }
}

TEST_F(MergeRewardPopupsTest, LevelUpWithoutArgumentsPaysTheBoardsLevel)
{
    StartBoard();
    manager->AddXP(10);
    StepSeconds(1.2);
    ASSERT_EQ(manager->GetCurrentLevel(), 2);
    MergeLevelUpPopup& popup = ShowLevelUp(nullptr);
    // The field stays 0 without arguments. The payout still follows the board's level 2, which is
    // row 0 and 5 coins.
    EXPECT_EQ(popup.rewardLevel, 0);
    popup.CreditReward();
    EXPECT_EQ(currencies->GetAmount(1), 5);
}

TEST_F(MergeRewardPopupsTest, TwoOrdersEachPayTheDreamPointsTheirPopupShows)
{
    // Three flowers on tiles 0 to 2 serve the first order. The fruit on tile 10 is there for the
    // second.
    std::vector<std::pair<int, ResourceDataObject>> layout;
    for (int i = 0; i < 3; ++i)
        layout.push_back({ i, Item("Flower", 2) });
    layout.push_back({ 10, Item("Fruit", 1) });
    StartBoard(layout);
    Step();

    slot->OnClick();
    auto& first = GetScene().CreateObject("Completed 1").AddComponent<MergeQuestCompletePopup>();
    Step();
    ASSERT_NE(first.GetCompletedQuest(), nullptr);
    EXPECT_EQ(first.GetCompletedQuest()->givenDreamPoints, 10);
    first.Continue();
    // The second call must add nothing, so the balance is 10 and not 20.
    first.Continue();
    EXPECT_EQ(currencies->GetAmount(2), 10);
    EXPECT_TRUE(GetStore().HasKey("currency_state")) << "the reward is saved at once";

    StepSeconds(12.0); // the next goal: one fruit, already on the board
    ASSERT_TRUE(slot->isGoalAchieved);
    slot->OnClick();
    auto& second = GetScene().CreateObject("Completed 2").AddComponent<MergeQuestCompletePopup>();
    Step();
    EXPECT_EQ(second.GetCompletedQuest()->givenDreamPoints, 20);
    second.Continue();
    // The orders pay different amounts, 10 and then 20, so the sum also shows that the second
    // popup did not pay the first quest again.
    EXPECT_EQ(currencies->GetAmount(2), 30);
}

} // namespace
} // namespace Testing::Merge
