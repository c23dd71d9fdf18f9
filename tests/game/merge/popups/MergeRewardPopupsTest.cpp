/*
 * Checks that coins for levels and dream points for orders are paid by the game itself, while the
 * popups merely show the amounts. The fixture adds two currencies and a game state manager to the
 * merge board, so saves can carry balances as well as the board. Tests then read both records back
 * from the store and compare them with the live balance. The point they share is that a payment
 * and the progress that earned it reach the store together, and that pressing on in a popup adds
 * nothing.
 */
#include "support/MergeBoardFixture.h"

#include "engine/json/Records.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/data_objects/CurrencyQuantityCollection.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"
#include "game/merge/BoardRecordJson.h"
#include "game/merge/popups/MergeLevelUpPopup.h"
#include "game/merge/popups/MergeQuestCompletePopup.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

using Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopup;
using Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopupArgs;
using Modules::Framework::Currency::DataObjects::CurrencyDefinition;
using Modules::Framework::Currency::DataObjects::CurrencyDefinitions;
using Modules::Framework::Currency::DataObjects::CurrencyQuantityCollection;
using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Game::UI::Popups::MergeQuestCompletePopup;

class MergeRewardPopupsTest : public MergeBoardFixture {
protected:
    // Currency 1 is used for level rewards and currency 2 for orders. The definitions are handed
    // over before InitDefaults, and both managers exist before a test starts its board, so the
    // first board save already meets them.
    MergeRewardPopupsTest()
    {
        auto definitions = std::make_shared<CurrencyDefinitions>();
        definitions->Add(CurrencyDefinition{ 1, "Coins", "COIN", "", 0, 0 });
        definitions->Add(CurrencyDefinition{ 2, "Dream points", "DREAM", "", 0, 0 });
        currencies = &GetScene().CreateObject("Currencies").AddComponent<CurrencyManager>();
        currencies->currencyDefinitions = definitions;
        currencies->InitDefaults();
        GetScene().CreateObject("GameState").AddComponent<Modules::Framework::GameState::Managers::GameStateManager>();
    }

    // Init hands over the arguments before the Step, so they are in place when the popup runs its
    // first frame. Null arguments are allowed and make the popup fall back on the board's level.
    MergeLevelUpPopup& ShowLevelUp(std::shared_ptr<MergeLevelUpPopupArgs> args)
    {
        auto& popup = GetScene().CreateObject("LevelUp").AddComponent<MergeLevelUpPopup>();
        popup.Init(std::move(args));
        Step();
        return popup;
    }

    // What a restart would read: the balance and the board record in the store.
    int StoredBalance(int currencyId)
    {
        // An unreadable record and a currency missing from it both give -1, which no test expects
        // as a balance, so neither can pass for a stored zero.
        const auto stored = Engine::FromJsonText<CurrencyQuantityCollection>(GetStore().GetString("currency_state"), Engine::ReadMode::Strict);
        if (!stored)
            return -1;
        const auto* entry = stored->FindById(currencyId);
        return entry ? entry->amount : -1;
    }
    std::optional<Modules::Game::Merge::MergeGameState> StoredBoard()
    {
        return Modules::Game::Merge::ReadBoardRecord(GetStore().GetString("merge_game_state"));
    }

    CurrencyManager* currencies = nullptr;
};

TEST_F(MergeRewardPopupsTest, TheLevelUpPopupShowsTheRowOfItsLevelAndPaysNothingMore)
{
    StartBoard();
    // The table: row 0 pays 5, row 1 pays 7, row 2 (the last) pays 9.
    struct Case {
        int level, coins;
    };
    // A level reads the row two below its number, held at the last row: level 2 takes row 0 and
    // shows 5, level 3 takes row 1 and shows 7, and level 10 would need row 8 but gets row 2 and
    // shows 9.
    for (const Case c : { Case{ 2, 5 }, Case{ 3, 7 }, Case{ 10, 9 } }) {
        const int before = currencies->GetAmount(1);
        MergeLevelUpPopup& popup = ShowLevelUp(std::make_shared<MergeLevelUpPopupArgs>(c.level));
        EXPECT_EQ(popup.GetCoinReward(), c.coins);
        // Called twice to show that neither the first credit nor a repeat moves the balance.
        popup.CreditReward();
        popup.CreditReward();
        EXPECT_EQ(currencies->GetAmount(1), before) << "level " << c.level;
    }
}

TEST_F(MergeRewardPopupsTest, LevelUpWithoutArgumentsShowsTheBoardsLevel)
{
    StartBoard();
    manager->AddXP(10);
    StepSeconds(1.2);
    ASSERT_EQ(manager->GetCurrentLevel(), 2);
    EXPECT_EQ(currencies->GetAmount(1), 5) << "reaching the level paid";
    MergeLevelUpPopup& popup = ShowLevelUp(nullptr);
    // The popup keeps 0 as its own level when it got none; the 5 below comes from the board, which
    // stands at level 2.
    EXPECT_EQ(popup.rewardLevel, 0);
    EXPECT_EQ(popup.GetCoinReward(), 5);
    popup.CreditReward();
    EXPECT_EQ(currencies->GetAmount(1), 5);
}

TEST_F(MergeRewardPopupsTest, ALevelsCoinsAreStoredWithTheLevelAtEveryFrame)
{
    // Rows pay 5, 7, 9, 9...: the coins paid for levels 2 to L.
    const auto coinsUpTo = [](int level) {
        // For level 5 this adds 5 + 7 + 9 + 9 = 30; for level 1 the loop does not run and the sum
        // is 0.
        int sum = 0;
        for (int l = 2; l <= level; ++l)
            sum += l == 2 ? 5 : l == 3 ? 7
                                       : 9;
        return sum;
    };
    struct Case {
        int gain, level;
    };
    // The first gain crosses one level, the second takes the board from level 1 to level 5, so
    // several payments fall within one run of frames.
    for (const Case c : { Case{ 10, 2 }, Case{ 95, 5 } }) {
        RestartBoard();
        // Emptied after the restart, so that a record written during it does not carry over into
        // this case.
        GetStore().DeleteAll();
        StartBoard();
        Step();
        // Puts a board record into the emptied store, as the loop below needs one to read from its
        // first frame on.
        manager->Save();
        const int before = currencies->GetAmount(1);
        manager->AddXP(c.gain);
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            const auto board = StoredBoard();
            ASSERT_TRUE(board.has_value());
            // Compares the two stored records with each other, not with the live values. A save
            // that wrote the new level without its coins, or the coins without the level, fails at
            // the very frame where it happened.
            EXPECT_EQ(StoredBalance(1) - before, coinsUpTo(board->level)) << "gain " << c.gain << ", frame " << frame;
        }
        EXPECT_EQ(StoredBoard()->level, c.level);
        EXPECT_EQ(currencies->GetAmount(1) - before, coinsUpTo(c.level));
    }
}

TEST_F(MergeRewardPopupsTest, AnOrderPaysItsDreamPointsInTheSaveThatTakesItsItems)
{
    std::vector<std::pair<int, ResourceDataObject>> layout;
    for (int i = 0; i < 3; ++i)
        layout.push_back({ i, Item("Flower", 2) });
    StartBoard(layout);
    Step();

    slot->OnClick();
    // No frame is stepped between the click and the checks, so items, payment and save must all be
    // settled inside OnClick.
    EXPECT_EQ(currencies->GetAmount(2), 10);
    const auto board = StoredBoard();
    ASSERT_TRUE(board.has_value());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(board->resourceDataObjects[static_cast<size_t>(i)].IsEmpty()) << "tile " << i;
    EXPECT_EQ(StoredBalance(2), 10);
}

TEST_F(MergeRewardPopupsTest, TwoOrdersEachPayTheDreamPointsTheirPopupShowsAndTappingPaysNothingMore)
{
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
    // The 10 points were paid by the click on the order, so continuing, even twice, has to leave
    // both the live and the stored balance at 10.
    first.Continue();
    first.Continue();
    EXPECT_EQ(currencies->GetAmount(2), 10);
    EXPECT_EQ(StoredBalance(2), 10);

    StepSeconds(12.0); // the next goal: one fruit, already on the board
    ASSERT_TRUE(slot->isGoalAchieved);
    slot->OnClick();
    auto& second = GetScene().CreateObject("Completed 2").AddComponent<MergeQuestCompletePopup>();
    Step();
    EXPECT_EQ(second.GetCompletedQuest()->givenDreamPoints, 20);
    second.Continue();
    // 10 from the first order plus 20 from the second; a popup that paid as well would push the
    // sum higher.
    EXPECT_EQ(currencies->GetAmount(2), 30);
}

TEST_F(MergeRewardPopupsTest, ABalanceChangedElsewhereIsStoredWithTheNextBoardSave)
{
    StartBoard({ { 0, Item("Flower", 1) } });
    Step();
    // The credit is followed by a drag, whose board save has to take the changed balance along.
    currencies->Credit(1, 3);
    Drag(0, 5);
    EXPECT_EQ(StoredBalance(1), 3);
}

TEST_F(MergeRewardPopupsTest, ABoardSavedBeforeTheBalancesWereReadLeavesTheStoredBalances)
{
    // Written before the board starts, while the live balances still hold their defaults. If the
    // board's first save wrote those out, the 500 coins would be lost before they were read.
    GetStore().SetString("currency_state", R"({"items": [{"currencyId": 1, "amount": 500}, {"currencyId": 2, "amount": 40}]})");
    StartBoard(); // saves the board before the game state manager's first frame
    EXPECT_EQ(StoredBalance(1), 500);
    // The game state manager's first frame reads the stored balances into the currency manager.
    Step();
    EXPECT_EQ(currencies->GetAmount(1), 500);
}

} // namespace
} // namespace Testing::Merge
