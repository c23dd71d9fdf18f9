/*
 * Checks the JSON text that LB_RECORD structs become through ToJsonText and the values
 * FromJsonText reads back from it. Entry nests inside Collection, which together cover the member
 * types under test, while Point adds a float. Most expectations compare whole texts, so member
 * order, escaping and number formatting all count. Reads run in Strict or Lenient mode, and the
 * parameterised suites separate text that fails in both modes from text that fails only in Strict.
 */
#include "engine/json/Records.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>

namespace {

using Engine::ReadMode;

struct Entry {
    int currencyId = 0;
    int amount = 0;
    LB_RECORD(Entry, currencyId, amount)
};

struct Collection {
    std::vector<Entry> items;
    // Defaults other than empty or zero let a test tell a member that kept its default from one
    // that was merely cleared.
    std::string note = "none";
    double time = 0.5;
    bool isDone = false;
    std::optional<int> chosen;
    LB_RECORD(Collection, items, note, time, isDone, chosen)
};

TEST(RecordsTest, WritesMembersInDeclarationOrder)
{
    Collection record;
    record.items = { { 1, 20 }, { 2, 5 } };
    record.note = "tab\there \"quoted\" é";
    EXPECT_EQ(Engine::ToJsonText(record),
              R"({"items":[{"currencyId":1,"amount":20},{"currencyId":2,"amount":5}],"note":"tab\there \"quoted\" é","time":0.5,"isDone":false,"chosen":null})");
}

TEST(RecordsTest, RoundTripsAndAgreesWithTheDocumentLibrary)
{
    Collection record;
    record.items = { { 1, -7 }, { 2, 2147483647 } };
    record.note = "line\nbreak \u0001 ✨";
    // The sum is 0.30000000000000004 as a double, not 0.3. Written with too few digits it would
    // read back as a different number and fail the exact comparison below.
    record.time = 0.1 + 0.2;
    record.isDone = true;
    record.chosen = 3;
    const std::string text = Engine::ToJsonText(record);
    for (const ReadMode mode : { ReadMode::Strict, ReadMode::Lenient }) {
        const auto back = Engine::FromJsonText<Collection>(text, mode);
        ASSERT_TRUE(back);
        // Writing the result again compares all members at once, including the nested entries.
        EXPECT_EQ(Engine::ToJsonText(*back), text);
        EXPECT_EQ(back->time, record.time);
    }
    // The general JSON library reads the same text and writes it back unchanged.
    EXPECT_EQ(nlohmann::ordered_json::parse(text).dump(), text);
}

TEST(RecordsTest, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped)
{
    // Strict is about wrong values, not about absent or unknown members. The skip must pass over
    // the whole nested value of "extra", or "isDone" after it would not be read.
    const auto record =
        Engine::FromJsonText<Collection>(R"({"extra": {"deep": [1, {"x": null}]}, "isDone": true})", ReadMode::Strict);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isDone);
    EXPECT_EQ(record->note, "none");
    EXPECT_DOUBLE_EQ(record->time, 0.5);
    EXPECT_TRUE(record->items.empty());
}

TEST(RecordsTest, UnicodeEscapesBecomeUtf8)
{
    // The surrogate pair joins into one code point: 0x10000 + (0x3C << 10) + 0x337 = 0x1F337, the
    // tulip. Escaping the slash is legal JSON and yields a plain slash.
    const auto record = Engine::FromJsonText<Collection>(R"({"note": "\u00e9\ud83c\udf37\/"})", ReadMode::Strict);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->note, "é🌷/");
}

TEST(RecordsTest, ListsAndDatesAreValuesOfTheirOwn)
{
    EXPECT_EQ(Engine::ToJsonText(std::vector<int>{ 3, 4 }), "[3,4]");
    EXPECT_EQ(Engine::FromJsonText<std::vector<int>>("[3, 4]", ReadMode::Strict), (std::vector<int>{ 3, 4 }));
    EXPECT_FALSE(Engine::FromJsonText<std::vector<int>>("{}", ReadMode::Strict));
    // One element of the wrong type fails the whole list in Strict mode; no shortened list comes
    // back.
    EXPECT_FALSE(Engine::FromJsonText<std::vector<int>>("[1, \"2\"]", ReadMode::Strict));

    const auto date = Engine::LocalDateTime::Parse("2026-05-31T23:59:58");
    EXPECT_EQ(Engine::ToJsonText(date), R"("2026-05-31T23:59:58")");
    EXPECT_EQ(Engine::FromJsonText<std::optional<Engine::LocalDateTime>>(R"("2026-05-31T23:59:58")", ReadMode::Strict),
              std::optional(date));
    EXPECT_FALSE(Engine::FromJsonText<Engine::LocalDateTime>(R"("yesterday")", ReadMode::Strict));
}

// Text that is no record at all gives nothing in either mode.
class NoRecordTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NoRecordTest, GivesNothingInEitherMode)
{
    EXPECT_FALSE(Engine::FromJsonText<Collection>(GetParam(), ReadMode::Strict).has_value()) << GetParam();
    EXPECT_FALSE(Engine::FromJsonText<Collection>(GetParam(), ReadMode::Lenient).has_value()) << GetParam();
}

// Lenient mode forgives wrong member values, not broken syntax or a top-level value that is no
// object. The last case has both a wrong "note" and the cut-off literal "tru", and the syntax
// error decides. Others cover a leading zero, a trailing comma, half a surrogate pair, an unknown
// escape and a raw newline inside a string.
INSTANTIATE_TEST_SUITE_P(Cases, NoRecordTest,
                         ::testing::Values("", "not json", "[1, 2]", "42", "null", R"({"items": [)",
                                           R"({"note": "unterminated})", R"({"time": 01})", R"({"a": 1,})",
                                           R"({"a": 1} trailing)", R"({"note": "\ud83c"})", R"({"note": "\x"})",
                                           "{\"note\": \"raw\ncontrol\"}", R"({"note": 5, "isDone": tru})"));

// One record read both ways: strictly a wrong value fails the read, leniently it keeps its default
// and the rest of the record survives.
struct ModeCase {
    const char* text;
    // Each case must set this, because the test dereferences it without asking.
    std::optional<std::string> lenient; // what the lenient read gives, written back; never strict
};

class ReadModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ReadModeTest, StrictFailsWhereLenientKeepsTheDefault)
{
    const ModeCase& param = GetParam();
    EXPECT_FALSE(Engine::FromJsonText<Collection>(param.text, ReadMode::Strict).has_value()) << param.text;
    const auto lenient = Engine::FromJsonText<Collection>(param.text, ReadMode::Lenient);
    ASSERT_TRUE(lenient) << param.text;
    EXPECT_EQ(Engine::ToJsonText(*lenient), *param.lenient) << param.text;
}

// The text of an untouched Collection, for cases where no given value is usable. It has to change
// along with the struct's defaults.
constexpr const char* Defaults = R"({"items":[],"note":"none","time":0.5,"isDone":false,"chosen":null})";

// Integers out of range are clamped in Lenient mode: 2147483648 becomes 2147483647 and -1e12
// becomes -2147483648, while 1.9 loses its fraction. List elements that are no object, such as 17
// and [1], turn into default entries instead of being dropped, so four elements stay four and keep
// their positions.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadModeTest,
    ::testing::Values(
        ModeCase{ R"({"note": 5, "isDone": true})",
                  R"({"items":[],"note":"none","time":0.5,"isDone":true,"chosen":null})" },
        ModeCase{ R"({"isDone": "yes", "note": "kept"})",
                  R"({"items":[],"note":"kept","time":0.5,"isDone":false,"chosen":null})" },
        ModeCase{ R"({"items": {"currencyId": 1}})", Defaults },
        ModeCase{ R"({"items": [{"amount": 2147483648}, {"currencyId": -1e12, "amount": 1.9}]})",
                  R"({"items":[{"currencyId":0,"amount":2147483647},{"currencyId":-2147483648,"amount":1}],"note":"none","time":0.5,"isDone":false,"chosen":null})" },
        ModeCase{ R"({"items": [{"currencyId": 4}, 17, [1], {"amount": "x"}]})",
                  R"({"items":[{"currencyId":4,"amount":0},{"currencyId":0,"amount":0},{"currencyId":0,"amount":0},{"currencyId":0,"amount":0}],"note":"none","time":0.5,"isDone":false,"chosen":null})" },
        ModeCase{ R"({"chosen": "two", "time": [0.25]})", Defaults },
        ModeCase{ R"({"chosen": 99999999999999999999999})",
                  R"({"items":[],"note":"none","time":0.5,"isDone":false,"chosen":2147483647})" }));

struct Point {
    float x = 0.0f;
    LB_RECORD(Point, x)
};

TEST(RecordsTest, ANumberBeyondAFloatIsOutOfRangeAsItCouldNotBeWrittenBack)
{
    using Engine::ReadMode;
    // The largest float is about 3.4e38, so 1e39 is refused while -3e38 further down is accepted.
    EXPECT_FALSE(Engine::FromJsonText<Point>(R"({"x": 1e39})", ReadMode::Strict));
    EXPECT_FALSE(Engine::FromJsonText<Point>(R"({"x": -1e300})", ReadMode::Strict));
    // Unlike an integer, a float out of range is not clamped to its limit.
    const auto lenient = Engine::FromJsonText<Point>(R"({"x": 1e39})", ReadMode::Lenient);
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->x, 0.0f); // keeps its default, as a member of the wrong type does
    ASSERT_TRUE(Engine::FromJsonText<Point>(R"({"x": -3e38})", ReadMode::Strict));
    // Too small is not out of range: 1e-50 lies below the smallest float and rounds to 0, even in
    // Strict mode.
    EXPECT_EQ(Engine::ToJsonText(*Engine::FromJsonText<Point>(R"({"x": 1e-50})", ReadMode::Strict)), R"({"x":0})");
    // The limit belongs to the member's type, as a double holds 1e300 without trouble.
    const auto wide = Engine::FromJsonText<Collection>(R"({"time": 1e300})", ReadMode::Strict);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->time, 1e300);
}

TEST(RecordsTest, DeepNestingIsRejectedWithoutRecursingForever)
{
    // The brackets sit under an unknown member, so it is the skipping of values that meets them.
    // With one call per bracket, 100000 levels could exhaust the stack before the missing end of
    // the text is noticed.
    std::string deep = R"({"extra": )";
    for (int i = 0; i < 100000; ++i)
        deep += "[";
    for (const ReadMode mode : { ReadMode::Strict, ReadMode::Lenient })
        EXPECT_FALSE(Engine::FromJsonText<Collection>(deep, mode).has_value());
}

} // namespace
