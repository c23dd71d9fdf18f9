/*
 * Checks that LegalManager takes a confirmation as given only when the store holds the integer 1
 * under its key, and that confirming writes and flushes that value at once. The tests change the
 * store directly or through the manager, then compare the manager's answers and the committed
 * entries.
 */
#include "support/RuntimeFixture.h"

#include "engine/store/MemoryPreferenceStore.h"
#include "framework/legal/managers/LegalManager.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::Legal::Managers::LegalManager;

class LegalManagerTest : public Testing::RuntimeFixture {
protected:
    LegalManager& manager = GetScene().CreateObject("legal").AddComponent<LegalManager>();
};

TEST_F(LegalManagerTest, OnlyAStoredOneCountsAsConfirmed)
{
    EXPECT_FALSE(manager.HasConfirmedTermsOfService());
    // A plain test for non-zero would let 2 and -1 through.
    for (const int value : { 0, 2, -1 }) {
        GetStore().SetInt("legal.tos", value);
        EXPECT_FALSE(manager.HasConfirmedTermsOfService()) << value;
    }
    GetStore().SetString("legal.privacy", "1"); // the wrong kind reads as absent
    EXPECT_FALSE(manager.HasConfirmedPrivacy());
    GetStore().SetInt("legal.tos", 1);
    EXPECT_TRUE(manager.HasConfirmedTermsOfService());
    // The terms alone are not enough, because the privacy key still holds text.
    EXPECT_FALSE(manager.HasConfirmedAll());
}

TEST_F(LegalManagerTest, EachConfirmationIsStoredUnderItsOwnKeyAndFlushed)
{
    auto& store = dynamic_cast<Engine::MemoryPreferenceStore&>(GetStore());
    manager.ConfirmTermsOfService();
    EXPECT_THAT(store.CommittedEntries(), ::testing::ElementsAre(Engine::PreferenceEntry{ "legal.tos", 1 }));
    EXPECT_FALSE(manager.HasConfirmedPrivacy());
    manager.ConfirmPrivacy();
    // Entries are listed by key, so legal.privacy comes first although it was confirmed second.
    EXPECT_THAT(store.CommittedEntries(), ::testing::ElementsAre(Engine::PreferenceEntry{ "legal.privacy", 1 },
                                                                 Engine::PreferenceEntry{ "legal.tos", 1 }));
    EXPECT_TRUE(manager.HasConfirmedAll());
}

} // namespace
