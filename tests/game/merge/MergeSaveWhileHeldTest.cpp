/*
 * Compares what a board save writes while the game state manager holds saves with what it writes
 * once the hold is lifted. The test saves first with no hold to get a reference text of the
 * balances, debits under the hold and saves again, then lifts the hold and saves a last time.
 */
#include "support/MergeBoardFixture.h"

#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"
#include "game/merge/MergeGameState.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::Currency::DataObjects::CurrencyDefinition;
using Modules::Framework::Currency::DataObjects::CurrencyDefinitions;
using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Framework::GameState::Managers::GameStateManager;

// While a quest runs, saves of all game state are held back; the board still stores its own record
// then, but not the balances, which hold the quest's price.
class MergeSaveWhileHeldTest : public Testing::Merge::MergeBoardFixture {};

TEST_F(MergeSaveWhileHeldTest, TheBoardKeepsSavingItselfButNotTheBalancesWhileSavesAreHeld)
{
    auto definitions = std::make_shared<CurrencyDefinitions>();
    definitions->Add(CurrencyDefinition{ 2, "Dream points", "DREAM", "", 20, 0 });
    auto& currencies = GetScene().CreateObject("Currencies").AddComponent<CurrencyManager>();
    currencies.currencyDefinitions = definitions;
    auto& gameState = GetScene().CreateObject("GameState").AddComponent<GameStateManager>();
    Step(); // the game state loads
    StartBoard();
    Step();
    manager->Save();
    const std::string balances = GetStore().GetString(CurrencyManager::PrefsKey);
    ASSERT_FALSE(balances.empty());

    gameState.SetSavesHeld(true);
    currencies.Debit(2, 15);
    // With the record from the first save removed, the key can be back only if the save under the
    // hold wrote it.
    GetStore().DeleteKey(Modules::Game::Merge::MergeGameState::StoreKey);
    manager->Save();
    EXPECT_TRUE(GetStore().HasKey(Modules::Game::Merge::MergeGameState::StoreKey));
    EXPECT_EQ(GetStore().GetString(CurrencyManager::PrefsKey), balances);

    gameState.SetSavesHeld(false);
    manager->Save();
    // 20 points at the start less the 15 debited leave 5, so the debit made under the hold stayed
    // in memory and reached the store with this save.
    EXPECT_THAT(GetStore().GetString(CurrencyManager::PrefsKey), ::testing::HasSubstr(R"("amount":5)"));
}

} // namespace
