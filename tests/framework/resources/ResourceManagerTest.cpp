/*
 * Checks a manager that keeps an amount per resource id, announces credits and debits and stores
 * the amounts as JSON. The fixture defines two resources, subscribes to the three events and loads
 * the state from a fresh store, so tests start from the default amounts. Events are flattened into
 * one list of strings, which lets a test compare their order across the different event types.
 */
#include "support/RuntimeFixture.h"

#include "framework/resources/data_objects/ResourceDefinitions.h"
#include "framework/resources/managers/ResourceManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Modules::Framework::Resources::DataObjects::ResourceDefinition;
using Modules::Framework::Resources::DataObjects::ResourceDefinitions;
using Modules::Framework::Resources::Events::ResourceChangeEvent;
using Modules::Framework::Resources::Events::ResourceCreditEvent;
using Modules::Framework::Resources::Events::ResourceDebitEvent;
using Modules::Framework::Resources::Managers::ResourceManager;
using ::testing::ElementsAre;

std::string Describe(const char* kind, int id, int amount, int total)
{
    return std::string(kind) + " " + std::to_string(id) + " " + std::to_string(amount) + " " + std::to_string(total);
}

class ResourceManagerTest : public Testing::RuntimeFixture {
protected:
    ResourceManagerTest()
    {
        auto definitions = std::make_shared<ResourceDefinitions>();
        // The last two numbers are the starting amount and the upper limit. Wood starts at 10 and
        // its limit of 0 means none, as it can rise to 15; Stone starts at 0 and stops at 20.
        definitions->Add(ResourceDefinition{ 3, "Wood", "WOOD", nullptr, 10, 0 });
        definitions->Add(ResourceDefinition{ 4, "Stone", "STONE", nullptr, 0, 20 });
        manager = &GetScene().CreateObject("resources").AddComponent<ResourceManager>();
        manager->resourceDefinitions = definitions;
        subscriptions.push_back(manager->onCredit.Subscribe([this](const ResourceCreditEvent& e) {
            events.push_back(Describe("credit", e.resourceId, e.amount, e.totalAmount));
        }));
        subscriptions.push_back(manager->onDebit.Subscribe([this](const ResourceDebitEvent& e) {
            events.push_back(Describe("debit", e.resourceId, e.amount, e.totalAmount));
        }));
        subscriptions.push_back(manager->onChange.Subscribe([this](const ResourceChangeEvent& e) {
            events.push_back(Describe("change", e.resourceId, e.amount, e.totalAmount));
        }));
        // Loading runs after the subscriptions, yet it raises no event: a test that makes only a
        // refused debit expects an empty list.
        manager->LoadGameState();
    }

    ResourceManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ResourceManagerTest, ChangeEventsCarryTheAmountPassedAndTheNewTotal)
{
    manager->Credit(3, 5);
    EXPECT_EQ(manager->GetAmount(3), 15);
    // 0 + 25 is cut to the limit of 20. The events still carry the 25 that was passed, so their
    // amount can differ from the real change.
    manager->Credit(4, 25);
    EXPECT_EQ(manager->GetAmount(4), 20);
    // Debiting the whole total is allowed: 15 - 15 leaves 0.
    EXPECT_TRUE(manager->Debit(3, 15));
    EXPECT_THAT(events, ElementsAre("credit 3 5 15", "change 3 5 15", "credit 4 25 20", "change 4 25 20",
                                    "debit 3 15 0", "change 3 15 0"));
}

TEST_F(ResourceManagerTest, DebitOfMoreThanTheTotalRaisesNothing)
{
    // 20 is more than the 10 in stock, and the debit is refused as a whole instead of taking what
    // is there.
    EXPECT_FALSE(manager->Debit(3, 20));
    EXPECT_EQ(manager->GetAmount(3), 10);
    EXPECT_TRUE(events.empty());
}

TEST_F(ResourceManagerTest, ResourceMessagesNameTheResource)
{
    manager->Credit(9, 1);
    EXPECT_FALSE(manager->Debit(9, 1));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Invalid resourceId: 9"), 2);

    // Resource 3 is still defined but no longer has an amount, which gives a different message
    // from an unknown id.
    manager->resourceQuantityCollection = {};
    EXPECT_FALSE(manager->Debit(3, 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Resource not initialized: 3"));
}

TEST_F(ResourceManagerTest, TheRecordUsesResourceIdsAndLoadsAndSavesWithoutLogging)
{
    manager->Credit(4, 7);
    log.Clear();
    manager->SaveGameState();
    // Resource 3 is written too, although it still has its default amount.
    EXPECT_EQ(GetStore().GetString("resource_state"),
              R"({"items":[{"resourceId":3,"amount":10},{"resourceId":4,"amount":7}]})");

    // 9999999999 does not fit a 32-bit int, whose maximum is 2147483647, so the whole record
    // counts as unreadable.
    GetStore().SetString("resource_state", R"({"items":[{"resourceId":4,"amount":9999999999}]})");
    manager->resourceQuantityCollection = {};
    manager->LoadGameState();
    EXPECT_EQ(manager->GetAmount(4), 0); // unreadable: the default applies, and the record is kept
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unreadable stored value of 'resource_state'"), 1);
    log.Clear();
    GetStore().SetString("resource_state", R"({"items":[{"resourceId":4,"amount":12}]})");
    manager->LoadGameState();
    EXPECT_EQ(manager->GetAmount(4), 12);
    // The record has no entry for resource 3, which reads as its default of 10.
    EXPECT_EQ(manager->GetAmount(3), 10);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
