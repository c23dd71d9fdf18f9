#include "support/RuntimeFixture.h"

#include "engine/core/Calendar.h"
#include "engine/platform/sdk/OutboxAnalyticsSdk.h"
#include "engine/platform/sdk/OutboxSocialSdk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Json = nlohmann::ordered_json;

// A missing file gives an empty list. A line that is not complete JSON makes the parser throw,
// which fails the test.
std::vector<Json> ReadLines(const std::filesystem::path& path)
{
    std::vector<Json> lines;
    std::ifstream stream(path);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

class OutboxSdkTest : public ::testing::Test {
protected:
    OutboxSdkTest() : folder(Testing::MakeTempFolder("outbox"))
    {
        Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
    }
    ~OutboxSdkTest() override
    {
        // The fixed time is global, so it must be undone or later tests would keep running on this
        // date.
        Engine::Calendar::UseSystemClock();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    Engine::LogCapture log;
};

TEST_F(OutboxSdkTest, TheAnalyticsSdkWritesNothingBeforeItIsInitialised)
{
    Engine::OutboxAnalyticsSdk sdk(folder / "outbox" / "analytics.jsonl");
    sdk.NewProgressionEvent(Engine::AnalyticsSdk::ProgressionStatus::Start, "early");
    EXPECT_FALSE(std::filesystem::exists(folder / "outbox" / "analytics.jsonl"));

    sdk.Initialize();
    // The second call must add nothing: the file ends up with one initialise line and one
    // progression line.
    sdk.Initialize();
    sdk.NewProgressionEvent(Engine::AnalyticsSdk::ProgressionStatus::Complete, "quest_q1");
    const auto lines = ReadLines(folder / "outbox" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Objects of this JSON type keep their insertion order and compare by it, so the order of the
    // fields is checked too.
    EXPECT_EQ(lines[0], Json::parse(R"({"time":"2026-06-01T10:00:00","event":"initialize"})"));
    EXPECT_EQ(lines[1],
              Json::parse(R"({"time":"2026-06-01T10:00:00","event":"progression","status":2,"progression":"quest_q1"})"));
}

TEST_F(OutboxSdkTest, TheSocialSdkCallsBackOnInitialisationAndWritesAppEvents)
{
    Engine::OutboxSocialSdk sdk(folder / "social.jsonl");
    // Both calls come before initialisation and must leave no line.
    sdk.ActivateApp();
    sdk.LogAppEvent("early", 1, {});
    int callbacks = 0;
    sdk.Initialize([&] {
        ++callbacks;
        // Called from inside the callback, so the SDK must already count as initialised there and
        // have written its own line first.
        sdk.ActivateApp();
    });
    sdk.LogAppEvent("fb_mobile_level_achieved", 5, { { "level", "5" } });
    EXPECT_EQ(callbacks, 1);
    const auto lines = ReadLines(folder / "social.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "initialize");
    EXPECT_EQ(lines[1]["event"], "activate_app");
    EXPECT_EQ(lines[2], Json::parse(R"({"time":"2026-06-01T10:00:00","event":"app_event",
        "name":"fb_mobile_level_achieved","valueToSum":5.0,"parameters":{"level":"5"}})"));
}

TEST_F(OutboxSdkTest, AnOutboxThatCannotBeWrittenDropsEventsWithOneWarning)
{
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    Engine::OutboxAnalyticsSdk sdk(folder / "blocker" / "analytics.jsonl");
    sdk.Initialize();
    for (int i = 0; i < 3; ++i)
        sdk.NewProgressionEvent(Engine::AnalyticsSdk::ProgressionStatus::Start, "quest");
    EXPECT_TRUE(sdk.IsInitialized());
    // The initialise event is lost too: 1 plus 3 progression events makes 4, all covered by a
    // single warning.
    EXPECT_EQ(sdk.GetOutbox().GetDroppedCount(), 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Could not write the outbox, its events are dropped: "), 1);
}

TEST_F(OutboxSdkTest, TextsThatAreNotUtf8StillMakeOneLine)
{
    Engine::OutboxAnalyticsSdk sdk(folder / "analytics.jsonl");
    sdk.Initialize();
    sdk.NewProgressionEvent(Engine::AnalyticsSdk::ProgressionStatus::Start, "bad \xff byte\nnew line");
    const auto lines = ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // The invalid byte 0xFF comes back as U+FFFD, which is EF BF BD in UTF-8. The newline is
    // escaped in the JSON, so the event still takes one line of the file.
    EXPECT_EQ(lines[1]["progression"], "bad \xEF\xBF\xBD byte\nnew line");
}

} // namespace
