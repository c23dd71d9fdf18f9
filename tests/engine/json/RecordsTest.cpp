#include "engine/json/Records.h"

#include <gmock/gmock.h>

namespace {

struct Entry {
    int currencyId = 0;
    int amount = 0;
    LB_RECORD(Entry, currencyId, amount)
};

struct Collection {
    std::vector<Entry> items;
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
    record.time = 0.1 + 0.2;
    record.isDone = true;
    record.chosen = 3;
    const std::string text = Engine::ToJsonText(record);
    const auto back = Engine::FromJsonText<Collection>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::ToJsonText(*back), text);
    EXPECT_EQ(back->time, record.time);
    // The same text through the general JSON library gives the same record.
    EXPECT_EQ(Engine::Json(record).dump(), Engine::Json::parse(text).dump());
}

TEST(RecordsTest, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped)
{
    const auto record = Engine::FromJsonText<Collection>(R"({"extra": {"deep": [1, {"x": null}]}, "isDone": true})");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isDone);
    EXPECT_EQ(record->note, "none");
    EXPECT_DOUBLE_EQ(record->time, 0.5);
    EXPECT_TRUE(record->items.empty());
}

TEST(RecordsTest, UnicodeEscapesBecomeUtf8)
{
    const auto record = Engine::FromJsonText<Collection>(R"({"note": "\u00e9\ud83c\udf37\/"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->note, "é🌷/");
}

class BadRecordTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadRecordTest, FailsTheWholeRead)
{
    EXPECT_FALSE(Engine::FromJsonText<Collection>(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordTest,
    ::testing::Values("", "not json", "[1, 2]", "42", R"({"items": [)", R"({"note": 5})", R"({"isDone": "yes"})",
                      R"({"items": [{"amount": 2147483648}]})", R"({"items": [{"amount": 1.5}]})",
                      R"({"items": {"currencyId": 1}})", R"({"note": "unterminated})", R"({"time": 01})",
                      R"({"a": 1,})", R"({"a": 1} trailing)", R"({"note": "\ud83c"})", R"({"note": "\x"})",
                      "{\"note\": \"raw\ncontrol\"}"));

struct Point {
    float x = 0.0f;
    LB_RECORD(Point, x)
};

TEST(RecordsTest, ANumberBeyondAFloatFailsTheReadAsItCouldNotBeWrittenBack)
{
    EXPECT_FALSE(Engine::FromJsonText<Point>(R"({"x": 1e39})"));
    EXPECT_FALSE(Engine::FromJsonText<Point>(R"({"x": -1e300})"));
    ASSERT_TRUE(Engine::FromJsonText<Point>(R"({"x": -3e38})"));
    EXPECT_EQ(Engine::ToJsonText(*Engine::FromJsonText<Point>(R"({"x": 1e-50})")), R"({"x":0})");
    const auto wide = Engine::FromJsonText<Collection>(R"({"time": 1e300})");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->time, 1e300);
}

TEST(RecordsTest, DeepNestingIsRejectedWithoutRecursingForever)
{
    std::string deep = R"({"extra": )";
    for (int i = 0; i < 100000; ++i)
        deep += "[";
    EXPECT_FALSE(Engine::FromJsonText<Collection>(deep).has_value());
}

} // namespace
