// The contract of PreferenceStore, run against both stores: the in-memory one that tests use and
// the SQLite one that players have must behave the same.

#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/StoreMessages.h"
#include "support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

using Testing::StoreTestFolder;

// Left undefined on purpose of the language rule: a store type added to StoreTypes without its own
// specialization fails to compile. A specialization supplies Make, for a new store, and Committed,
// for what has been saved.
template <typename Store>
struct StoreFactory;

template <>
struct StoreFactory<MemoryPreferenceStore> {
    // The folder goes unused because this store has no file, but the signature must match so that
    // the fixture can call either factory alike.
    static std::unique_ptr<MemoryPreferenceStore> Make(const StoreTestFolder&)
    {
        return std::make_unique<MemoryPreferenceStore>();
    }
    // What a restart of the game would find.
    static std::vector<PreferenceEntry> Committed(const MemoryPreferenceStore& store, const StoreTestFolder&)
    {
        return store.CommittedEntries();
    }
};

template <>
struct StoreFactory<SqlitePreferenceStore> {
    static std::unique_ptr<SqlitePreferenceStore> Make(const StoreTestFolder& folder)
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder.File("save.db"));
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Opened) << opened.message;
        // The move is needed: a member of a local object is not moved implicitly on return, and a
        // unique_ptr cannot be copied.
        return std::move(opened.store);
    }
    // A second connection sees only what was committed.
    static std::vector<PreferenceEntry> Committed(const SqlitePreferenceStore&, const StoreTestFolder& folder)
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder.File("save.db"));
        EXPECT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Opened) << opened.message;
        // A failed open has already been reported above, so an empty list is returned rather than
        // reading through a null store.
        return opened.store ? opened.store->Entries() : std::vector<PreferenceEntry>{};
    }
};

// Gives a test a fresh folder and an empty store of the type under test. Tests compare what the
// store itself reads, pending writes included, with what Committed reports.
template <typename Store>
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::vector<PreferenceEntry> Committed() const { return StoreFactory<Store>::Committed(*store, folder); }

    // The folder must be declared before the store. Members are initialized in this order, so Make
    // can use the folder, and destroyed in reverse, so the store closes its file before the folder
    // goes.
    StoreTestFolder folder;
    std::unique_ptr<Store> store = StoreFactory<Store>::Make(folder);
};

// Puts "Memory" or "Sqlite" in the test names, where GoogleTest would otherwise show the index of
// the type.
struct StoreNames {
    template <typename Store>
    static std::string GetName(int)
    {
        return std::is_same_v<Store, MemoryPreferenceStore> ? "Memory" : "Sqlite";
    }
};

using StoreTypes = ::testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
// Runs every TYPED_TEST below once for each of the two stores, so an expectation added there must
// hold for both.
TYPED_TEST_SUITE(PreferenceStoreTest, StoreTypes, StoreNames);

// Keeps the order of the entries, so comparing the result checks the sorting as well as the keys.
std::vector<std::string> KeysOf(const std::vector<PreferenceEntry>& entries)
{
    std::vector<std::string> keys;
    for (const PreferenceEntry& entry : entries)
        keys.push_back(entry.key);
    return keys;
}

// Picks the setter that matches the type held by the variant. The last branch assumes a float; if
// the variant gained another type, std::get would throw here.
void Set(PreferenceStore& store, const std::string& key, const PreferenceValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        store.SetString(key, *text);
    else if (const auto* number = std::get_if<int32_t>(&value))
        store.SetInt(key, *number);
    else
        store.SetFloat(key, std::get<float>(value));
}

// The position of a value in this list becomes its key, so the test can find the expected value
// again from a key alone. The explicit length 10 keeps the text after the embedded nul, which
// would otherwise end the string after 3 characters. The numbers cover both ends of their ranges,
// negative zero and the smallest denormal.
const std::vector<PreferenceValue>& ValueCases()
{
    static const std::vector<PreferenceValue> cases = {
        std::string{},
        std::string{ "{\"items\":[{\"id\":2,\"amount\":150}]}" },
        std::string{ "Grüße, 🌷 and a\nline break" },
        std::string{ "nul\0inside", 10 },
        int32_t{ 0 },
        int32_t{ -1 },
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(),
        0.0f,
        -0.0f,
        0.1f,
        -1234.5f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::denorm_min(),
    };
    return cases;
}

// Compares bits because == treats 0.0f and -0.0f as equal, which would hide a lost sign.
bool IsSameFloat(float left, float right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

TYPED_TEST(PreferenceStoreTest, EachTypeReadsBackAsStoredAndSaves)
{
    // The fixture is a template, so its members are found only through this->.
    PreferenceStore& store = *this->store;
    const std::vector<PreferenceValue>& cases = ValueCases();
    for (size_t index = 0; index < cases.size(); ++index)
        Set(store, "key" + std::to_string(index), cases[index]);
    ASSERT_TRUE(store.Save());

    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE("case " + std::to_string(index));
        const std::string key = "key" + std::to_string(index);
        const PreferenceValue& expected = cases[index];
        ASSERT_TRUE(store.HasKey(key));
        if (const auto* text = std::get_if<std::string>(&expected)) {
            EXPECT_EQ(store.FindType(key), PreferenceType::String);
            EXPECT_EQ(store.FindString(key), *text);
            // The fallbacks here and below are not among the stored values, so a getter that
            // wrongly returned its fallback would be noticed.
            EXPECT_EQ(store.GetString(key, "fallback"), *text);
        } else if (const auto* number = std::get_if<int32_t>(&expected)) {
            EXPECT_EQ(store.FindType(key), PreferenceType::Int);
            EXPECT_EQ(store.FindInt(key), *number);
            EXPECT_EQ(store.GetInt(key, 77), *number);
        } else {
            EXPECT_EQ(store.FindType(key), PreferenceType::Float);
            // Stops the test before the next line reads through an empty optional.
            ASSERT_TRUE(store.FindFloat(key).has_value());
            EXPECT_TRUE(IsSameFloat(*store.FindFloat(key), std::get<float>(expected)));
        }
    }
    // The same values, bit for bit, after the commit.
    const std::vector<PreferenceEntry> committed = this->Committed();
    // An equal count, together with the lookup below, makes a missing or extra entry fail.
    ASSERT_EQ(committed.size(), cases.size());
    for (const PreferenceEntry& entry : committed) {
        // Entries come back sorted by key bytes, so "key10" precedes "key2" and the position
        // cannot be used as the index. Removing the 3 letters of "key" gives it back: "key12"
        // becomes 12, the largest float.
        const PreferenceValue& expected = cases[std::stoul(entry.key.substr(3))];
        if (std::holds_alternative<float>(expected))
            EXPECT_TRUE(IsSameFloat(std::get<float>(entry.value), std::get<float>(expected))) << entry.key;
        else
            EXPECT_EQ(entry.value, expected) << entry.key;
    }
}

TYPED_TEST(PreferenceStoreTest, ReadingAsAnotherTypeIsAbsentAndGetGivesTheFallback)
{
    PreferenceStore& store = *this->store;
    // The three values look alike as numbers, so a store that converted between types would return
    // one of them where nothing is expected.
    store.SetString("text", "12");
    store.SetInt("number", 12);
    store.SetFloat("fraction", 12.0f);

    struct Case {
        const char* key;
        bool isString, isInt, isFloat;
    };
    for (const Case& item : { Case{ "text", true, false, false }, Case{ "number", false, true, false },
                              Case{ "fraction", false, false, true }, Case{ "missing", false, false, false } }) {
        SCOPED_TRACE(item.key);
        EXPECT_EQ(store.FindString(item.key).has_value(), item.isString);
        EXPECT_EQ(store.FindInt(item.key).has_value(), item.isInt);
        EXPECT_EQ(store.FindFloat(item.key).has_value(), item.isFloat);
        if (!item.isString) {
            // Checked only where the type differs or the key is missing, since a matching type
            // must give the stored value.
            EXPECT_EQ(store.GetString(item.key, "fallback"), "fallback");
        }
        if (!item.isInt) {
            EXPECT_EQ(store.GetInt(item.key, -5), -5);
        }
        if (!item.isFloat) {
            EXPECT_EQ(store.GetFloat(item.key, 2.5f), 2.5f);
        }
    }
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.FindType("missing"), std::nullopt);
    // Without an argument the fallback is the empty string or zero, which a caller cannot tell
    // from a stored one. The Find methods and HasKey can.
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
}

TYPED_TEST(PreferenceStoreTest, WritingAnotherTypeReplacesTheValueAndItsType)
{
    PreferenceStore& store = *this->store;
    store.SetInt("settings_music", 1);
    store.SetString("settings_music", "on");
    EXPECT_EQ(store.FindType("settings_music"), PreferenceType::String);
    EXPECT_EQ(store.FindInt("settings_music"), std::nullopt);
    EXPECT_EQ(store.FindString("settings_music"), "on");
    // A key has one slot whatever its type, so the old number must not remain beside the new text.
    EXPECT_EQ(store.Entries().size(), 1u);
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAllRemoveKeys)
{
    PreferenceStore& store = *this->store;
    store.SetInt("legal.tos", 1);
    store.SetInt("legal.privacy", 1);
    store.SetString("queststates", "{}");
    ASSERT_TRUE(store.Save());

    store.DeleteKey("legal.tos");
    // Deleting a key that does not exist is harmless: it logs no refusal that would make the Save
    // below fail.
    store.DeleteKey("never-stored");
    EXPECT_FALSE(store.HasKey("legal.tos"));
    EXPECT_EQ(KeysOf(store.Entries()), (std::vector<std::string>{ "legal.privacy", "queststates" }));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(KeysOf(this->Committed()), (std::vector<std::string>{ "legal.privacy", "queststates" }));

    // Reads see the deletion at once, as with single keys, but the saved entries go away with the
    // next Save.
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.HasKey("queststates"));
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(this->Committed().empty());
}

TYPED_TEST(PreferenceStoreTest, EntriesAreSortedByKeyBytes)
{
    PreferenceStore& store = *this->store;
    // Byte order, not dictionary or number order: "10" precedes "9" because '1' is less than '9',
    // "Zebra" precedes "a" because capitals have lower codes, and '.' comes before '_'. In UTF-8
    // "ä" starts with a byte above the ASCII range, so it is last; comparing bytes as signed would
    // move it ahead of the ASCII keys. The empty string is a valid key and sorts first.
    for (const char* key : { "queststates", "Zebra", "a.b", "a", "ä", "", "a_b", "10", "9" })
        store.SetInt(key, 1);
    EXPECT_EQ(KeysOf(store.Entries()),
              (std::vector<std::string>{ "", "10", "9", "Zebra", "a", "a.b", "a_b", "queststates", "ä" }));
}

TYPED_TEST(PreferenceStoreTest, WritesAreCommittedOnlyBySave)
{
    auto& store = *this->store;
    EXPECT_TRUE(store.Save()); // nothing to commit is not a failure
    EXPECT_EQ(store.CommitCount(), 0);

    store.SetInt("currency_state", 5);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // The pending write is visible to the store itself but must not be found by a restart before
    // Save.
    EXPECT_TRUE(this->Committed().empty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_EQ(this->Committed(), (std::vector<PreferenceEntry>{ { "currency_state", int32_t{ 5 } } }));
}

TYPED_TEST(PreferenceStoreTest, NestedBatchesCommitOnceAtTheOutermostEnd)
{
    auto& store = *this->store;
    store.BeginBatch();
    store.SetString("queststates", "{\"items\":[]}");
    // Inside a batch Save only notes that a commit is wanted. It returns true while the count
    // stays at 0.
    EXPECT_TRUE(store.Save());
    store.BeginBatch();
    store.SetString("characterstates", "{\"items\":[]}");
    EXPECT_TRUE(store.Save());
    // Ends the inner batch, which succeeds without committing because the outer one is still open.
    EXPECT_TRUE(store.EndBatch());
    store.SetInt("legal.tos", 1); // after the last Save but inside the batch: part of the same commit
    EXPECT_EQ(store.CommitCount(), 0);
    EXPECT_TRUE(this->Committed().empty());
    EXPECT_TRUE(store.HasKey("characterstates")); // reads see the pending writes

    // The outermost end makes one commit of the three writes, although Save was called twice.
    EXPECT_TRUE(store.EndBatch());
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(KeysOf(this->Committed()), (std::vector<std::string>{ "characterstates", "legal.tos", "queststates" }));
}

TYPED_TEST(PreferenceStoreTest, ABatchWithoutSaveLeavesItsWritesPending)
{
    auto& store = *this->store;
    {
        // The destructor of PreferenceBatch ends the batch at the closing brace. No Save was
        // called in it, so nothing is committed, but the write is kept.
        PreferenceBatch batch(store);
        store.SetInt("settings_sound", 0);
    }
    EXPECT_EQ(store.CommitCount(), 0);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(this->Committed().empty());

    {
        // This batch writes nothing itself. Its Save still covers the write left by the previous
        // batch, and the commit waits for the closing brace.
        PreferenceBatch batch(store);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.CommitCount(), 0);
    }
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_EQ(this->Committed(), (std::vector<PreferenceEntry>{ { "settings_sound", int32_t{ 0 } } }));
}

TYPED_TEST(PreferenceStoreTest, AFloatThatIsNotFiniteIsRefusedAndTheSaveDropsThePendingWrites)
{
    auto& store = *this->store;
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Save());

    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity() }) {
        // A new capture for each value starts the count at zero, so the two errors expected below
        // belong to this round.
        LogCapture log;
        store.SetInt("level", 4);
        // The refused float is reported at once and leaves no key behind, but its effect lasts:
        // the next Save must fail, with the second error.
        store.SetFloat("volume", bad);
        EXPECT_FALSE(store.HasKey("volume"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, StoreMessages::NonFiniteFloat("volume")));
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        // All or nothing: the good write of the same save is gone too.
        EXPECT_EQ(store.FindInt("level"), 3);
        // The failed Save drops the pending writes instead of keeping them for another try, so the
        // store is back at its last commit and the next round starts from level 3.
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    // One failure does not block the store: the next good write is saved as usual.
    store.SetInt("level", 5);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(this->Committed(), (std::vector<PreferenceEntry>{ { "level", int32_t{ 5 } } }));
}

TYPED_TEST(PreferenceStoreTest, ARefusedWriteInsideABatchFailsItsEnd)
{
    auto& store = *this->store;
    LogCapture log;
    store.BeginBatch();
    store.SetString("decorationjournal", "{}");
    store.SetFloat("zoom", std::numeric_limits<float>::quiet_NaN());
    // After a refused write, Save inside the batch returns false straight away, unlike the true it
    // gives in a healthy one. The outer end fails too, and the good write before the refusal is
    // lost with it.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.EndBatch());
    EXPECT_FALSE(store.HasKey("decorationjournal"));
    EXPECT_TRUE(this->Committed().empty());
    EXPECT_EQ(store.CommitCount(), 0);
}

TEST(PreferenceStoreCurrentTest, SetCurrentInstallsTheStoreThatCurrentReturns)
{
    MemoryPreferenceStore first;
    MemoryPreferenceStore second;
    // The stores live on the stack, so the installed pointer must not be treated as owned.
    // Installing a second one simply replaces the first.
    PreferenceStore::SetCurrent(&first);
    EXPECT_EQ(&PreferenceStore::Current(), &first);
    PreferenceStore::SetCurrent(&second);
    EXPECT_EQ(&PreferenceStore::Current(), &second);
    // Both stores are destroyed when the test ends, so the pointer is cleared before it can dangle
    // into later tests.
    PreferenceStore::SetCurrent(nullptr);
}

TEST(PreferenceStoreCurrentDeathTest, CurrentWithoutAnInstalledStoreAborts)
{
    // The threadsafe style starts the test program again for the dying statement instead of
    // continuing from a plain fork, which is risky when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PreferenceStore::SetCurrent(nullptr);
    // The text is matched against what the dying process writes to standard error.
    EXPECT_DEATH(PreferenceStore::Current(), "before a store was installed");
}

} // namespace
} // namespace Engine
