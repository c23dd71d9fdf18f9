/*
 * Checks the balance rules of CurrencyManager: clamping on credit, refusal on debit, the events
 * raised, and loading and saving under the key "currency_state". The fixture builds a manager with
 * two definitions and turns its credit, debit and change events into strings, so a test can
 * compare both their content and their order. Balances do not exist until InitDefaults or
 * LoadGameState has run, and several tests rely on that gap. The last test instead loads a manager
 * from scene content and lets a GameStateManager load its state.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Modules::Framework::Currency::DataObjects::CurrencyDefinition;
using Modules::Framework::Currency::DataObjects::CurrencyDefinitions;
using Modules::Framework::Currency::DataObjects::CurrencyQuantity;
using Modules::Framework::Currency::DataObjects::CurrencyQuantityCollection;
using Modules::Framework::Currency::Events::CurrencyChangeEvent;
using Modules::Framework::Currency::Events::CurrencyCreditEvent;
using Modules::Framework::Currency::Events::CurrencyDebitEvent;
using Modules::Framework::Currency::Managers::CurrencyManager;
using ::testing::ElementsAre;

class CurrencyManagerTest : public Testing::RuntimeFixture {
protected:
    // Coins: default 100, no cap. Dream points: default 5, cap 50.
    CurrencyManagerTest()
    {
        auto definitions = std::make_shared<CurrencyDefinitions>();
        definitions->Add(CurrencyDefinition{ 1, "Coins", "COIN", "", 100, 0 });
        definitions->Add(CurrencyDefinition{ 2, "Dream points", "DREAM", "", 5, 50 });
        manager = &GetScene().CreateObject("currency").AddComponent<CurrencyManager>();
        manager->currencyDefinitions = definitions;
        subscriptions.push_back(manager->onCredit.Subscribe([this](const CurrencyCreditEvent& e) {
            events.push_back("credit " + std::to_string(e.currencyId) + " " + std::to_string(e.amount));
        }));
        subscriptions.push_back(manager->onDebit.Subscribe([this](const CurrencyDebitEvent& e) {
            events.push_back("debit " + std::to_string(e.currencyId) + " " + std::to_string(e.amount));
        }));
        subscriptions.push_back(manager->onChange.Subscribe([this](const CurrencyChangeEvent& e) {
            events.push_back("change " + std::to_string(e.currencyId) + " " + std::to_string(e.amount));
        }));
    }

    // Gives one currency an exact balance by way of the manager's own operations. For (2, 45) the
    // defaults give 5, the debit takes it to 0 and the credit brings it to 45. The other currency
    // keeps its default, which the HasAmounts test needs. An amount above the cap would be clamped
    // by the credit.
    void SetBalance(int currencyId, int amount)
    {
        manager->currencyQuantityCollection = {};
        manager->InitDefaults();
        // Credit adds to what is there, so the default has to be taken out first; otherwise
        // currency 1 would start 100 too high.
        for (const CurrencyQuantity& entry : manager->currencyQuantityCollection)
            if (entry.currencyId == currencyId)
                manager->Debit(currencyId, entry.amount);
        manager->Credit(currencyId, amount);
        // The set-up itself raises events, so both records are emptied to leave just what the
        // tested call produces.
        events.clear();
        log.Clear();
    }

    CurrencyManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

struct CreditCase {
    int currencyId;
    int balance;
    int amount;
    int expected;
};

TEST_F(CurrencyManagerTest, CreditClampsToZeroAndTheCapAndReportsTheAmountPassed)
{
    // Without clamping, the first case would give 45 + 10 = 55 and the second 5 - 10 = -5. The
    // third would pass the end of the int range, so the sum has to be guarded before it is stored.
    const CreditCase cases[] = {
        { 2, 45, 10, 50 },                  // capped at maxAmount
        { 2, 5, -10, 0 },                   // a negative credit never goes below zero
        { 1, INT_MAX - 10, 1000, INT_MAX }, // no cap: the 32-bit maximum, without overflow
        { 1, 10, 15, 25 },
    };
    for (const CreditCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.amount));
        SetBalance(c.currencyId, c.balance);
        manager->Credit(c.currencyId, c.amount);
        EXPECT_EQ(manager->GetAmount(c.currencyId), c.expected);
        const std::string id = std::to_string(c.currencyId);
        // The two events carry different numbers. For the first case they are "credit 2 10", the
        // amount asked for, and "change 2 50", the balance after the cap.
        EXPECT_THAT(events, ElementsAre("credit " + id + " " + std::to_string(c.amount),
                                        "change " + id + " " + std::to_string(c.expected)));
    }
}

TEST_F(CurrencyManagerTest, CreditOfAnUnknownCurrencyWarnsAndOfAMissingBalanceIsSilent)
{
    // The definition is looked up even though no balance exists yet, so an id without one is told
    // apart from a defined currency that has no entry.
    manager->Credit(9, 10);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Invalid currencyId: 9"));

    log.Clear();
    manager->Credit(1, 10); // defined, but InitDefaults has not run: no balance entry
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(manager->GetAmount(1), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(CurrencyManagerTest, DebitOfTheWholeBalanceSucceedsAndRaisesDebitThenChange)
{
    SetBalance(1, 30);
    // A debit equal to the balance is allowed, so 0 is a valid result. The change event carries
    // the new balance, not the difference.
    EXPECT_TRUE(manager->Debit(CurrencyQuantity{ 1, 30 }));
    EXPECT_EQ(manager->GetAmount(1), 0);
    EXPECT_THAT(events, ElementsAre("debit 1 30", "change 1 0"));
}

TEST_F(CurrencyManagerTest, DebitOfMoreThanTheBalanceChangesNothing)
{
    SetBalance(1, 30);
    // One more than the balance is refused as a whole: nothing is taken in part. The return value
    // is the sole signal, as there is neither an event nor a warning.
    EXPECT_FALSE(manager->Debit(1, 31));
    EXPECT_EQ(manager->GetAmount(1), 30);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(CurrencyManagerTest, DebitWarnsForAnUnknownCurrencyAndForAMissingBalance)
{
    EXPECT_FALSE(manager->Debit(7, 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Invalid currencyId: 7"));
    // InitDefaults has not run, so currency 2 is defined but has no entry. Unlike Credit, Debit
    // warns in this case.
    EXPECT_FALSE(manager->Debit(2, 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Currency not initialized: 2"));
    EXPECT_TRUE(events.empty());
}

TEST_F(CurrencyManagerTest, HasAmountComparesWithTheBalanceAndHasAmountsNeedsEveryEntry)
{
    SetBalance(1, 30);
    EXPECT_TRUE(manager->HasAmount(1, 30));
    EXPECT_FALSE(manager->HasAmount(1, 31));
    // A currency without an entry reads as 0, so asking for 0 of it succeeds.
    EXPECT_EQ(manager->GetAmount(3), 0);
    EXPECT_TRUE(manager->HasAmount(3, 0));

    // An empty price is met by any balance, as there is no entry to fail.
    EXPECT_TRUE(manager->HasAmounts(CurrencyQuantityCollection{}));
    CurrencyQuantityCollection price;
    price.Add({ 1, 20 });
    price.Add({ 2, 5 });
    EXPECT_TRUE(manager->HasAmounts(price));
    // The first two entries are covered, 30 against 20 and 5 against 5, but currency 3 has 0
    // against 1, and one failing entry is enough to refuse the whole price.
    price.Add({ 3, 1 });
    EXPECT_FALSE(manager->HasAmounts(price));
}

TEST_F(CurrencyManagerTest, LoadAddsMissingDefaultsAndKeepsWhatIsStored)
{
    // Currency 2 is missing, currency 1 is above any cap, currency 8 lost its definition.
    GetStore().SetString("currency_state",
                         R"({"items":[{"currencyId":8,"amount":3},{"currencyId":1,"amount":2000000000}]})");
    // Loading merges by id. Currency 1 keeps its large balance because a maxAmount of 0 means no
    // cap, currency 2 gets its default of 5, and currency 8 stays although nothing defines it.
    manager->LoadGameState();
    EXPECT_EQ(manager->GetAmount(1), 2000000000);
    EXPECT_EQ(manager->GetAmount(2), 5);
    EXPECT_EQ(manager->GetAmount(8), 3);
    // The raw record is logged once at info level when it is loaded; its opening characters are
    // enough to find it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, R"({"items":[{"currencyId":8)"), 1);

    manager->SaveGameState();
    // The order is part of the format checked here: stored entries keep their places and the added
    // default goes to the end.
    EXPECT_EQ(GetStore().GetString("currency_state"),
              R"({"items":[{"currencyId":8,"amount":3},{"currencyId":1,"amount":2000000000},)"
              R"({"currencyId":2,"amount":5}]})");
}

TEST_F(CurrencyManagerTest, AnUnreadableRecordIsKeptAsideWithAWarningAndTheDefaultsApply)
{
    // Each text fails for a different reason: no JSON at all, a number beyond either end of the
    // 32-bit range, a string for a number, an object for the list, and a list at the top level.
    // One bad amount spoils the whole record, so both currencies fall back to their defaults.
    const char* broken[] = {
        "not json",
        R"({"items":[{"currencyId":1,"amount":2147483648}]})", // one past the 32-bit maximum
        R"({"items":[{"currencyId":1,"amount":-2147483649}]})",
        R"({"items":[{"currencyId":1,"amount":"12"}]})",
        R"({"items":{"currencyId":1}})",
        R"([1,2])",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Starting from an empty collection proves that the defaults come from this load and not
        // from the case before it.
        manager->currencyQuantityCollection = {};
        GetStore().SetString("currency_state", text);
        manager->LoadGameState();
        EXPECT_EQ(manager->GetAmount(1), 100);
        EXPECT_EQ(manager->GetAmount(2), 5);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unreadable stored value of 'currency_state'"), 1);
        // The count of 1 above is per text, so the log has to be emptied before the next one.
        log.Clear();
    }
    // The largest balance still reads.
    GetStore().SetString("currency_state", R"({"items":[{"currencyId":1,"amount":2147483647}]})");
    manager->LoadGameState();
    EXPECT_EQ(manager->GetAmount(1), INT_MAX);
}

TEST_F(CurrencyManagerTest, SaveWritesTheRecordAndCommits)
{
    manager->InitDefaults();
    manager->Credit(1, 20);
    // A cast to a reference throws if the store is of another type, so the test fails at once
    // instead of reading through a bad pointer.
    auto& store = dynamic_cast<Engine::MemoryPreferenceStore&>(GetStore());
    EXPECT_FALSE(store.HasKey("currency_state")); // credits alone never write
    manager->SaveGameState();
    // Saving has to commit as well as write: no change may be left pending. The record then holds
    // 100 + 20 = 120 for currency 1 and the untouched default for currency 2.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_THAT(store.CommittedEntries(),
                ElementsAre(Engine::PreferenceEntry{
                    "currency_state", std::string(R"({"items":[{"currencyId":1,"amount":120},{"currencyId":2,"amount":5}]})") }));
}

// The manager as the game has it: authored in a scene, loaded by the game state manager on its
// first frame.
TEST_F(CurrencyManagerTest, AnAuthoredManagerIsLoadedOnTheFirstFrame)
{
    WriteContent("definitions/currencies.json", R"({"type": "CurrencyDefinitions", "items": [
        {"currencyId": 1, "name": "Coins", "code": "COIN", "icon": "emoji:🪙", "defaultAmount": 40, "maxAmount": 0},
        {"currencyId": 2, "name": "Dream points", "code": "DREAM", "defaultAmount": 10, "maxAmount": 999}]})");
    WriteContent("scenes/economy.scene.json", R"({"objects": [
        {"name": "managers", "components": [
            {"type": "CurrencyManager", "currencyDefinitions": "definitions/currencies.json"},
            {"type": "GameStateManager"}]}]})");
    // The record leaves out currency 1, so the load has one default to fill in and one stored
    // balance to keep.
    GetStore().SetString("currency_state", R"({"items":[{"currencyId":2,"amount":12}]})");
    Engine::ContentLibrary& content = ReloadContent();
    GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/economy.scene.json"));
    // Nothing calls LoadGameState here; the first frame of the GameStateManager does it.
    Step();
    auto managers = GetScene().FindAll<CurrencyManager>();
    // The fixture's constructor has already put a manager in this scene, so the authored one is
    // the second.
    ASSERT_EQ(managers.size(), 2u);
    CurrencyManager& authored = *managers[1];
    EXPECT_EQ(authored.GetAmount(1), 40);
    EXPECT_EQ(authored.GetAmount(2), 12);
    // 12 + 5000 is cut to the cap of 999 from the authored definition.
    authored.Credit(2, 5000);
    EXPECT_EQ(authored.GetAmount(2), 999);
}

} // namespace
