/*
 * Feeds JSON that is too deep, out of range or broken to the document parser, the record reader,
 * the content library and the desktop notification list. HostileTexts supplies the shared rows,
 * and each reader has its own way to fail: a result naming the place, an empty optional, a
 * LoadError, or a warning and a fresh list. Further tests cover skipped members, deep object trees
 * and oversized files. The depths reach far past the limit because a parser that recursed once per
 * level could exhaust the stack before it reported anything.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "engine/core/Abbreviate.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonLimits.h"
#include "engine/json/Records.h"
#include "engine/platform/notifications/DesktopNotificationService.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Wraps inner in depth arrays: Nested(2) is [[1]].
std::string Nested(int depth, const std::string& inner = "1")
{
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// Contains itself through children, so each generation costs two nesting levels, one for the array
// and one for the object.
struct Leaf {
    int number = 0;
    std::vector<Leaf> children;
    LB_RECORD(Leaf, number, children)
};

// Has both a double and a float field, because the same number can fit one and not the other.
struct Holder {
    std::string name;
    double ratio = 0;
    float scale = 1;
    LB_RECORD(Holder, name, ratio, scale)
};

// One hostile text and what each reader makes of it: the document parser (content, the files beside
// the save, imports) names the place; the record reader fails the read.
struct Case {
    std::string name;
    std::string text;
    std::string expected; // empty: the text is read
    // Where the fault lies. Left empty, the place is not checked, or only the file name is.
    std::string jsonPath;
    bool isRecordRead = false; // read as a Holder record
};

std::vector<Case> HostileTexts()
{
    // The outer object is a level of its own, so Nested(limit - 1) inside it reaches the limit
    // exactly and Nested(limit) goes one past.
    const int limit = Engine::JsonLimits::MaxDepth;
    return {
        { "at the nesting limit", R"({"other": )" + Nested(limit - 1, "\"x\"") + "}", "", "", true },
        { "one past the nesting limit", R"({"name": )" + Nested(limit, "\"x\"") + "}", "levels of nested",
          "/name" + [&] {
              // The array at /name is level 2 and each one inside it adds /0, so the first refused
              // array, at level limit + 1, has limit - 1 of them.
              std::string path;
              for (int i = 0; i < limit - 1; ++i)
                  path += "/0";
              return path;
          }() },
        { "a hundred thousand levels", Nested(100000), "levels of nested", "" },
        { "an out-of-range number", R"({"name": "x", "ratio": 1e999})", "a finite number, not 1e999", "/ratio" },
        { "a negative out-of-range number", R"({"ratio": [0, -1e400]})", "a finite number, not -1e400", "/ratio/1" },
        { "a huge string", R"({"name": ")" + std::string(1 << 20, 'a') + R"("})", "", "", true },
        { "a syntax error deep inside", R"({"name": "x", "more": [{"a": 1}, {"b": tru}]})", "valid JSON", "/more/1/b" },
    };
}

TEST(JsonLimitsTest, TheDocumentParserRefusesWhatIsPastALimitAndNamesThePlace)
{
    for (const Case& item : HostileTexts()) {
        SCOPED_TRACE(item.name);
        const Engine::JsonDocumentResult parsed = Engine::ParseJsonDocument(item.text);
        if (item.expected.empty()) {
            EXPECT_TRUE(parsed.IsOk()) << parsed.Describe();
            continue;
        }
        EXPECT_FALSE(parsed.IsOk());
        EXPECT_THAT(parsed.expected, HasSubstr(item.expected));
        if (!item.jsonPath.empty()) {
            // The reported path is shortened, so the expected one goes through the same function
            // with the same length.
            EXPECT_EQ(parsed.jsonPath, Engine::Abbreviate(item.jsonPath, 200));
        }
        EXPECT_LT(parsed.Describe().size(), 500u) << "one readable line, whatever the input";
    }
}

TEST(JsonLimitsTest, TheRecordReaderFailsTheReadOfEveryHostileText)
{
    for (const Case& item : HostileTexts()) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Engine::FromJsonText<Holder>(item.text, Engine::ReadMode::Strict).has_value(), item.isRecordRead);
    }
    // Records of records nest as deep as the limit allows, and no deeper.
    std::string deep = "{\"number\": 1}";
    // Each turn adds two levels around the innermost object. With a limit of 8, three turns give 7
    // levels, which is read, and the extra wrap below gives 9, which is not. The sum works for an
    // even limit; with an odd one the extra wrap would land on the limit and be read.
    for (int level = 0; level < Engine::JsonLimits::MaxDepth / 2 - 1; ++level)
        deep = "{\"children\": [" + deep + "]}";
    EXPECT_TRUE(Engine::FromJsonText<Leaf>(deep, Engine::ReadMode::Strict).has_value());
    EXPECT_FALSE(Engine::FromJsonText<Leaf>("{\"children\": [" + deep + "]}", Engine::ReadMode::Strict).has_value());
    // Leniently, a value of the wrong shape keeps its default, but text past a limit is still refused.
    EXPECT_EQ(Engine::FromJsonText<Holder>(R"({"ratio": 1e999, "name": "x"})", Engine::ReadMode::Lenient)->ratio, 0);
    EXPECT_FALSE(Engine::FromJsonText<Holder>(R"({"name": )" + Nested(100000) + "}", Engine::ReadMode::Lenient));
    // A value too large for a float field has no float value.
    EXPECT_FALSE(Engine::FromJsonText<Holder>(R"({"scale": 1e300})", Engine::ReadMode::Strict).has_value());
    // The largest float is about 3.4e38 and the largest double about 1.8e308, so 1e300 fits only
    // here.
    EXPECT_TRUE(Engine::FromJsonText<Holder>(R"({"ratio": 1e300})", Engine::ReadMode::Strict).has_value());
}

// The first text nests 201 levels, counting the outer object, so MaxDepth cannot drop below that
// without breaking this test.
TEST(JsonLimitsTest, SkippedMembersAreCheckedWithoutRecursion)
{
    // Unknown members are skipped; a skipped value past the limit still fails the read, and one
    // within it reads.
    EXPECT_TRUE(Engine::FromJsonText<Holder>(R"({"other": )" + Nested(200) + R"(, "name": "x"})", Engine::ReadMode::Strict).has_value());
    EXPECT_FALSE(Engine::FromJsonText<Holder>(R"({"other": )" + Nested(100000) + "}", Engine::ReadMode::Strict).has_value());
    // In a raw string the backslash stays, and \x is no JSON escape: skipping a value still checks
    // its syntax.
    EXPECT_FALSE(Engine::FromJsonText<Holder>(R"({"other": [{"a": [1, "\x"]}]})", Engine::ReadMode::Strict).has_value());
    // Strictly, a number out of range is damage in a skipped member as in a read one; leniently the
    // member is skipped like any other.
    EXPECT_FALSE(Engine::FromJsonText<Holder>(R"({"other": [0, {"a": -1e400}], "name": "x"})", Engine::ReadMode::Strict));
    EXPECT_EQ(Engine::FromJsonText<Holder>(R"({"other": [0, {"a": -1e400}], "name": "x"})", Engine::ReadMode::Lenient)->name,
              "x");
    EXPECT_TRUE(Engine::FromJsonText<Holder>(R"({"other": [{"a": [1, "\n", {"b": null}]}, true], "name": "y"})", Engine::ReadMode::Strict)
                    ->name == "y");
}

class HostileContentTest : public Testing::RuntimeFixture {
protected:
    // Turns the exception into its message so tests can match on it. An empty result means the
    // file loaded, which then fails the expectations on the text. The method hides the exception
    // type of the same name, hence the qualified name in the catch.
    std::string LoadError(const std::string& path, const std::string& text)
    {
        WriteContent(path, text);
        try {
            ReloadContent().Load(path);
        } catch (const Engine::LoadError& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(HostileContentTest, AContentFilePastALimitIsAOneLineContentError)
{
    for (const Case& item : HostileTexts()) {
        if (item.expected.empty())
            continue;
        SCOPED_TRACE(item.name);
        const std::string error = LoadError("scenes/hostile.scene.json", item.text);
        // A row without a path leaves just the file name and colon to match.
        EXPECT_THAT(error, StartsWith("scenes/hostile.scene.json: " + Engine::Abbreviate(item.jsonPath, 200)));
        EXPECT_THAT(error, HasSubstr(item.expected));
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST_F(HostileContentTest, ChildrenNestedTooDeepAreRefusedBeforeAnyObjectIsBuilt)
{
    std::string object = R"({"name": "leaf"})";
    // Builds from the inside out, about 40000 levels in some 600 KB, so it is the nesting limit
    // that refuses the file and not the size limit.
    for (int level = 0; level < 20000; ++level)
        object = R"({"name": "n", "children": [)" + object + "]}";
    EXPECT_THAT(LoadError("prefabs/deep.prefab.json", R"({"root": )" + object + "}"),
                HasSubstr("levels of nested objects and arrays"));
}

TEST_F(HostileContentTest, AFileLargerThanTheLimitIsRefusedUnread)
{
    WriteContent("scenes/huge.scene.json", "{}");
    // A sparse file: its size is past the limit without the test writing 64 MiB.
    std::filesystem::resize_file(GetContentRoot() / "scenes/huge.scene.json", Engine::JsonLimits::MaxBytes + 1);
    try {
        ReloadContent().Load("scenes/huge.scene.json");
        // Reached only if Load returned normally; without it, a load that wrongly succeeded would
        // pass unnoticed.
        ADD_FAILURE() << "a file past the size limit loaded";
    } catch (const Engine::LoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("a file of at most 64 MiB"));
    }
}

TEST(DesktopNotificationLimitsTest, AHostileListIsKeptAsideAndTheGameStartsANewOne)
{
    const std::filesystem::path folder = Testing::MakeTempFolder("hostile-notifications");
    for (const Case& item : HostileTexts()) {
        if (item.expected.empty())
            continue;
        SCOPED_TRACE(item.name);
        // Made anew for each row, so the count of 1 below refers to this row's warning alone.
        Engine::LogCapture log;
        // Clears what the previous row left, or its kept file would be counted again.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the service is built.
        std::ofstream(folder / "notifications.json") << item.text;
        Engine::DesktopNotificationService service(folder / "notifications.json", *Engine::LocalDateTime::Parse("2026-06-01T10:00"),
                                                   [](const Engine::LocalNotification&) { return true; });
        EXPECT_TRUE(service.GetScheduled().empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Notification list unreadable, starting a new one: "), 1);
        int keptAside = 0;
        // Each comparison adds 0 or 1. Exactly one match shows that the unreadable list was kept
        // under a new name and not thrown away.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            keptAside += entry.path().filename().string().starts_with("notifications.json.unreadable-");
        EXPECT_EQ(keptAside, 1);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
