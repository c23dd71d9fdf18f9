/*
 * Checks what happens to a stored value that cannot be used: it is copied to a key of its own next
 * to the original, a warning is logged, and the caller sees the value as absent. The typed reads
 * FindStoredText and FindStoredInt do this when the type is wrong, and callers that find the
 * content damaged use KeepUnreadableValue directly. The name of a copy contains the time, so the
 * fixture stops the clock to make it predictable.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/UnreadableValues.h"

#include <gmock/gmock.h>

namespace {

using Engine::PreferenceEntry;
using Engine::PreferenceValue;

class UnreadableValuesTest : public ::testing::Test {
protected:
    // With the clock fixed here, each copy is stamped 20260601-100000. The calendar is
    // process-wide, so the destructor has to hand it back to the system clock or later tests would
    // run at this time.
    UnreadableValuesTest() { Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00")); }
    ~UnreadableValuesTest() override { Engine::Calendar::UseSystemClock(); }

    // Matches by prefix, so copies with a counter after the stamp, such as "-2", are found as
    // well.
    std::vector<PreferenceEntry> Copies(const std::string& key) const
    {
        std::vector<PreferenceEntry> copies;
        for (const PreferenceEntry& entry : store.Entries())
            if (entry.key.starts_with(key + ".unreadable-"))
                copies.push_back(entry);
        return copies;
    }

    Engine::MemoryPreferenceStore store;
    Engine::LogCapture log;
};

TEST_F(UnreadableValuesTest, AValueOfTheWrongTypeIsKeptAsideWithItsTypeAndReadsAsAbsent)
{
    store.SetInt("queststates", 7);
    store.SetString("legal.tos", "yes");
    // These reads have a side effect: besides returning nothing, each one adds a copy to the
    // store. The copy keeps the original type, here an int 7 under a key meant for text.
    EXPECT_EQ(Engine::FindStoredText(store, "queststates"), std::nullopt);
    EXPECT_EQ(Engine::FindStoredInt(store, "legal.tos"), std::nullopt);
    EXPECT_THAT(Copies("queststates"),
                ::testing::ElementsAre(PreferenceEntry{ "queststates.unreadable-20260601-100000", PreferenceValue(int32_t{ 7 }) }));
    EXPECT_THAT(Copies("legal.tos"), ::testing::ElementsAre(PreferenceEntry{ "legal.tos.unreadable-20260601-100000",
                                                                             PreferenceValue(std::string("yes")) }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unreadable stored value of 'queststates' (an int where text belongs)"), 1);
    // Values of the right type, and missing keys, read as they are without a word.
    store.SetString("settings_language", "de");
    EXPECT_EQ(Engine::FindStoredText(store, "settings_language"), "de");
    EXPECT_EQ(Engine::FindStoredInt(store, "missing"), std::nullopt);
    // The two warnings come from the two mismatched reads above; the good read and the missing key
    // added none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

TEST_F(UnreadableValuesTest, TheSameValueReadAgainIsKeptOnceAndANewOneBesideIt)
{
    store.SetString("currency_state", "{garbage");
    // Callers may read a damaged key many times. An equal value already kept is recognised and its
    // name returned, so three reads leave one copy and one warning.
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(Engine::KeepUnreadableValue(store, "currency_state", "not a record"), "currency_state.unreadable-20260601-100000");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    // Another damaged value in the same second gets a name of its own; the first copy stays.
    store.SetString("currency_state", "[still garbage");
    // The stamp has a resolution of one second, so the name is already taken by a different value
    // and a counter is added to avoid overwriting it.
    EXPECT_EQ(Engine::KeepUnreadableValue(store, "currency_state", "not a record"), "currency_state.unreadable-20260601-100000-2");
    EXPECT_EQ(Copies("currency_state").size(), 2u);
    EXPECT_EQ(store.FindString("currency_state.unreadable-20260601-100000"), "{garbage");
    // The copies are saved: the owner's next write of the key cannot take them along.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(Engine::KeepUnreadableValue(store, "missing", "nothing"), "");
}

} // namespace
