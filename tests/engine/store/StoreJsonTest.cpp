/*
 * Checks that a preference store can be written out as JSON text and read back without loss.
 * ExportStoreJson turns the entries of a MemoryPreferenceStore into one object keyed by preference
 * name, and ImportStoreJson applies such text to a store, either merged with what is there or in
 * place of it. Both report trouble through an error string in their result. The import tests watch
 * the store's commit count and unsaved flag, which show whether an import landed in a single
 * commit or left the store untouched.
 */
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/StoreJson.h"
#include "support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace Engine {
namespace {

TEST(StoreJsonTest, ExportWritesEveryKeySortedWithItsTypeAndValue)
{
    MemoryPreferenceStore store;
    store.SetInt("settings_music", 1);
    // This text is itself JSON. It must come out as an escaped string and not as a nested object,
    // or the import could not tell its type.
    store.SetString("queststates", "{\"items\":[]}");
    // 0.1f widened to double is about 0.10000000149, so the expected "0.1" holds only if the
    // number is written in the shortest form that still reads back as the same float.
    store.SetFloat("camera.zoom", 0.1f);
    store.SetString("settings_language", "de");

    const StoreExportResult exported = ExportStoreJson(store);
    ASSERT_TRUE(exported.error.empty()) << exported.error;
    EXPECT_EQ(exported.text, R"({
  "camera.zoom": {
    "type": "float",
    "value": 0.1
  },
  "queststates": {
    "type": "string",
    "value": "{\"items\":[]}"
  },
  "settings_language": {
    "type": "string",
    "value": "de"
  },
  "settings_music": {
    "type": "int",
    "value": 1
  }
}
)");
}

TEST(StoreJsonTest, AnEmptyStoreExportsAnEmptyObject)
{
    MemoryPreferenceStore store;
    EXPECT_EQ(ExportStoreJson(store).text, "{}\n");
}

TEST(StoreJsonTest, TextThatIsNotUtf8CannotBeExported)
{
    MemoryPreferenceStore store;
    // The byte 0xFF occurs nowhere in valid UTF-8. The export has to give up with no text at all,
    // since a partial file could be taken for a complete one.
    store.SetString("broken", "\xff\xfe");
    const StoreExportResult exported = ExportStoreJson(store);
    EXPECT_TRUE(exported.text.empty());
    EXPECT_NE(exported.error.find("not valid UTF-8"), std::string::npos) << exported.error;
}

TEST(StoreJsonTest, ExportThenImportGivesTheSameValuesBitForBit)
{
    MemoryPreferenceStore source;
    // The fixed seed gives the same sequence on every run, so a failing value can be reproduced.
    std::mt19937 generator(42); // each draw is 32 random bits
    int floatCount = 0;
    while (floatCount < 5000) {
        const uint32_t bits = static_cast<uint32_t>(generator());
        float number = 0.0f;
        // Copying the raw bits reaches float patterns that ordinary literals seldom cover, such as
        // subnormals and numbers at the far ends of the range.
        std::memcpy(&number, &bits, sizeof number);
        // Infinities and NaNs have no JSON number form. Skipped draws do not advance floatCount,
        // so the loop still ends with exactly 5000 floats, f0 to f4999.
        if (!std::isfinite(number))
            continue;
        source.SetFloat("f" + std::to_string(floatCount++), number);
    }
    for (const int32_t number : { INT32_MIN, -1, 0, 1, INT32_MAX })
        source.SetInt("i" + std::to_string(number), number);
    source.SetString("s", "Grüße 🌷 \"quoted\"\n\ttabbed \\ back");
    // The explicit length of 3 keeps the zero byte and the 'b' after it; built from the bare
    // literal, the string would end at "a".
    source.SetString("nul", std::string("a\0b", 3));

    MemoryPreferenceStore target;
    // The export's error is not looked at separately: a failed export yields empty text, which the
    // import rejects, so the assertion below stops the test in that case too.
    const StoreImportResult imported = ImportStoreJson(target, ExportStoreJson(source).text);
    ASSERT_TRUE(imported.isOk) << imported.error;
    // 5000 floats, 5 ints and 2 strings make 5007 entries.
    EXPECT_EQ(imported.importedCount, static_cast<int>(source.Entries().size()));
    const std::vector<PreferenceEntry> expected = source.Entries();
    const std::vector<PreferenceEntry> actual = target.Entries();
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        ASSERT_EQ(actual[index].key, expected[index].key);
        if (const auto* number = std::get_if<float>(&expected[index].value)) {
            ASSERT_TRUE(std::holds_alternative<float>(actual[index].value)) << expected[index].key;
            const float got = std::get<float>(actual[index].value);
            // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 for equal and would
            // miss a lost sign.
            EXPECT_EQ(std::memcmp(&got, number, sizeof got), 0) << expected[index].key << ": " << *number;
        } else {
            EXPECT_EQ(actual[index].value, expected[index].value) << expected[index].key;
        }
    }
}

TEST(StoreJsonTest, ImportMergesInOneCommitAndReplacesTypes)
{
    MemoryPreferenceStore store;
    store.SetInt("kept", 1);
    store.SetInt("settings_music", 1);
    // This save is the first commit, so a count of 2 after the import means that its three keys
    // were written in one go.
    ASSERT_TRUE(store.Save());

    // The keys cover three situations: settings_music changes from int to string, volume is a
    // float written as the whole number 1, and legal.tos is new. No mode is passed, and "kept"
    // must survive, so merging is the default.
    const StoreImportResult imported = ImportStoreJson(store, R"({
        "settings_music": {"type": "string", "value": "on"},
        "volume": {"type": "float", "value": 1},
        "legal.tos": {"type": "int", "value": 1}
    })");
    ASSERT_TRUE(imported.isOk) << imported.error;
    EXPECT_EQ(imported.importedCount, 3);
    EXPECT_EQ(store.CommitCount(), 2);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.CommittedEntries(),
              (std::vector<PreferenceEntry>{ { "kept", int32_t{ 1 } },
                                             { "legal.tos", int32_t{ 1 } },
                                             { "settings_music", std::string{ "on" } },
                                             { "volume", 1.0f } }));
}

TEST(StoreJsonTest, ImportWithReplaceLeavesOnlyTheKeysOfTheFile)
{
    MemoryPreferenceStore store;
    store.SetInt("stale", 1);
    store.SetInt("legal.tos", 0);
    ASSERT_TRUE(store.Save());

    // Replace drops "stale", which the text does not mention, and changes legal.tos from 0 to 1.
    // Removal and write share one commit, so no state with the old keys gone and the new ones
    // missing is ever committed.
    const StoreImportResult imported =
        ImportStoreJson(store, R"({"legal.tos": {"type": "int", "value": 1}})", StoreImportMode::Replace);
    ASSERT_TRUE(imported.isOk) << imported.error;
    EXPECT_EQ(store.CommitCount(), 2);
    EXPECT_EQ(store.CommittedEntries(), (std::vector<PreferenceEntry>{ { "legal.tos", int32_t{ 1 } } }));
}

TEST(StoreJsonTest, ARejectedImportNamesTheProblemAndChangesNothing)
{
    // The error is only a fragment that must occur somewhere in the reported message, so the
    // wording around it may change.
    struct Case {
        const char* text;
        const char* error;
    };
    // The number cases sit just past the limits: 2147483648 is INT32_MAX + 1 and -2147483649 is
    // INT32_MIN - 1, while 18446744073709551615 would turn into -1 if it were simply narrowed.
    // 1e39 fits a double but not a float, whereas 1e999 fits neither and is reported with a path
    // to the value. In the case with "good" and "bad", a valid key comes first, so nothing may be
    // applied before every key has been checked.
    const Case cases[] = {
        { "", "not valid JSON" },
        { "{\"a\": ", "not valid JSON" },
        { "[1, 2]", "expected a JSON object of keys" },
        { R"({"good": {"type": "int", "value": 2}, "bad": 5})", "key 'bad': expected an object" },
        { R"({"a": {"value": 1}})", "key 'a': \"type\" must be" },
        { R"({"a": {"type": "bool", "value": true}})", "key 'a': \"type\" must be" },
        { R"({"a": {"type": "int"}})", "key 'a': \"value\" is missing" },
        { R"({"a": {"type": "int", "value": 1.5}})", "key 'a': an int value must be a whole number" },
        { R"({"a": {"type": "int", "value": 2147483648}})", "key 'a': an int value must be a whole number" },
        { R"({"a": {"type": "int", "value": -2147483649}})", "key 'a': an int value must be a whole number" },
        { R"({"a": {"type": "int", "value": 18446744073709551615}})", "key 'a': an int value must be a whole number" },
        { R"({"a": {"type": "int", "value": "1"}})", "key 'a': an int value must be a whole number" },
        { R"({"a": {"type": "float", "value": "1.5"}})", "key 'a': a float value must be a finite number" },
        { R"({"a": {"type": "float", "value": 1e39}})", "key 'a': a float value must be a finite number" },
        { R"({"a": {"type": "float", "value": null}})", "key 'a': a float value must be a finite number" },
        { R"({"a": {"type": "string", "value": 3}})", "key 'a': a string value must be a JSON string" },
        { R"({"a": {"type": "string", "value": "x", "note": 1}})", "key 'a': unexpected member 'note'" },
        { R"({"a": {"type": "float", "value": 1e999}})", "/a/value: expected a finite number, not 1e999" },
        { R"({"a": {"type": "string", "value": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]}})",
          "levels of nested objects and arrays" },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text);
        MemoryPreferenceStore store;
        store.SetInt("existing", 7);
        ASSERT_TRUE(store.Save());
        // Both modes run on the same store, so the second pass also relies on the first having
        // changed nothing. For Replace this means the old keys may not be cleared before the text
        // is accepted.
        for (const StoreImportMode mode : { StoreImportMode::Merge, StoreImportMode::Replace }) {
            const StoreImportResult imported = ImportStoreJson(store, item.text, mode);
            EXPECT_FALSE(imported.isOk);
            EXPECT_NE(imported.error.find(item.error), std::string::npos) << imported.error;
            EXPECT_EQ(store.Entries(), (std::vector<PreferenceEntry>{ { "existing", int32_t{ 7 } } }));
            // The one commit is the Save in the setup; a rejected import adds none.
            EXPECT_EQ(store.CommitCount(), 1);
            EXPECT_FALSE(store.HasUnsavedChanges());
        }
    }
}

} // namespace
} // namespace Engine
