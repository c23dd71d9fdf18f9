/*
 * Checks when and how the progression trackers pass events to the analytics and social SDKs. The
 * fixture installs two outbox SDKs that write one JSON object per line into a temporary folder,
 * and the tests read those lines back. Nothing goes out until the service managers exist and the
 * needed confirmations are in the store, so a test first calls Consent, then
 * CreateServiceManagers, and only then tracks. The final test reaches a tracker through a listener
 * authored in a scene file.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/platform/sdk/OutboxAnalyticsSdk.h"
#include "engine/platform/sdk/OutboxSocialSdk.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/analytics/events/LevelProgressionEvent.h"
#include "framework/analytics/events/ProgressionEvent.h"
#include "framework/analytics/managers/AnalyticsServiceManager.h"
#include "framework/analytics/managers/SocialNetworkManager.h"
#include "framework/analytics/trackers/AnalyticsServiceLevelProgressionTracker.h"
#include "framework/analytics/trackers/AnalyticsServiceProgressionTracker.h"
#include "framework/analytics/trackers/SocialNetworkLevelProgressionTracker.h"
#include "framework/analytics/trackers/SocialNetworkProgressionTracker.h"
#include "framework/legal/managers/LegalManager.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include <fstream>

namespace {

using Json = nlohmann::ordered_json;
using Modules::Framework::Analytics::Events::LevelProgressionStatus;
using Modules::Framework::Analytics::Events::ProgressionEvent;
using Modules::Framework::Analytics::Events::ProgressionStatus;
using Modules::Framework::Analytics::Managers::AnalyticsServiceManager;
using Modules::Framework::Analytics::Managers::SocialNetworkManager;
using Modules::Framework::Analytics::Trackers::AnalyticsServiceLevelProgressionTracker;
using Modules::Framework::Analytics::Trackers::AnalyticsServiceProgressionTracker;
using Modules::Framework::Analytics::Trackers::SocialNetworkLevelProgressionTracker;
using Modules::Framework::Analytics::Trackers::SocialNetworkProgressionTracker;
using Modules::Framework::Legal::Managers::LegalManager;

// Raises progression events from content, as the quest manager does.
class ProgressionRaiser : public Engine::Component {
public:
    ProgressionEvent onTrack;

    // The field name given here is the key under which the scene file lists the listeners.
    static void Reflect(Engine::TypeBuilder<ProgressionRaiser>& type) { type.Field("onTrack", &ProgressionRaiser::onTrack); }
};

// Holds the SDKs and four trackers, but creates no service managers, so that each test can choose
// its confirmations first.
class AnalyticsTest : public Testing::RuntimeFixture {
protected:
    AnalyticsTest()
        : folder(Testing::MakeTempFolder("analytics")), analytics(folder / "analytics.jsonl"),
          social(folder / "social.jsonl")
    {
        Engine::AnalyticsSdk::SetCurrent(&analytics);
        Engine::SocialSdk::SetCurrent(&social);
        GetScene().CreateObject("legal").AddComponent<LegalManager>();
        Engine::SceneObject& trackers = GetScene().CreateObject("trackers");
        progression = &trackers.AddComponent<AnalyticsServiceProgressionTracker>();
        // The part in braces is replaced by the tracked identifier, so "q1" is sent as "quest_q1".
        progression->eventName = "quest_{progressId}";
        level = &trackers.AddComponent<AnalyticsServiceLevelProgressionTracker>();
        level->eventName = "level_{level}";
        socialProgression = &trackers.AddComponent<SocialNetworkProgressionTracker>();
        // For the social tracker this name becomes the key of a parameter, not the name of the
        // event sent.
        socialProgression->eventName = "quest";
        socialLevel = &trackers.AddComponent<SocialNetworkLevelProgressionTracker>();
    }
    // The SDKs are members and go before the base fixture, so the current pointers are cleared
    // here to keep anything that outlives them from reaching a destroyed object. The folder is
    // deleted with the files in it.
    ~AnalyticsTest() override
    {
        Engine::AnalyticsSdk::SetCurrent(nullptr);
        Engine::SocialSdk::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }

    // What the consent gate does when the player leaves it.
    void CreateServiceManagers()
    {
        Engine::SceneObject& platform = GetScene().CreateObject("platform");
        platform.AddComponent<AnalyticsServiceManager>();
        platform.AddComponent<SocialNetworkManager>();
        // The tests read the managers' state right after this call, so one frame is run here to
        // let them start.
        Step();
    }

    // Writes only the confirmations that are given. A false argument leaves the stored value as it
    // is and does not withdraw an earlier one.
    void Consent(bool termsOfService, bool privacy)
    {
        if (termsOfService)
            GetStore().SetInt("legal.tos", 1);
        if (privacy)
            GetStore().SetInt("legal.privacy", 1);
    }

    // Reads the whole file again on each call, so the result includes everything written so far. A
    // file that does not exist yet gives an empty list, since the stream then yields no lines. The
    // keys of an ordered Json compare in order too, so expected literals must list them as the SDK
    // writes them.
    std::vector<Json> Lines(const char* file) const
    {
        std::vector<Json> lines;
        std::ifstream stream(folder / file);
        for (std::string line; std::getline(stream, line);) {
            Json json = Json::parse(line);
            // The time differs from run to run and would make every comparison fail.
            json.erase("time");
            lines.push_back(json);
        }
        return lines;
    }

    // Must stay declared before the two SDKs: members are built in order of declaration, and both
    // take their file paths from it.
    std::filesystem::path folder;
    Engine::OutboxAnalyticsSdk analytics;
    Engine::OutboxSocialSdk social;
    AnalyticsServiceProgressionTracker* progression = nullptr;
    AnalyticsServiceLevelProgressionTracker* level = nullptr;
    SocialNetworkProgressionTracker* socialProgression = nullptr;
    SocialNetworkLevelProgressionTracker* socialLevel = nullptr;
};

TEST_F(AnalyticsTest, NothingIsSentBeforeTheServiceManagersExist)
{
    // Both confirmations are given, so the absent managers are the only reason left for nothing
    // being sent.
    Consent(true, true);
    progression->Track("q1", ProgressionStatus::Start);
    level->Track(5, LevelProgressionStatus::Start);
    socialProgression->Track("q1", ProgressionStatus::Start);
    socialLevel->Track(5, LevelProgressionStatus::Complete);
    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_TRUE(Lines("analytics.jsonl").empty());
    EXPECT_TRUE(Lines("social.jsonl").empty());
    // The social tracker notes every event in the log, sent or not.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "q1 Start"));
}

TEST_F(AnalyticsTest, WithBothConfirmationsTheTrackersSendTheirEvents)
{
    Consent(true, true);
    CreateServiceManagers();
    progression->Track("q1", ProgressionStatus::Start);
    progression->Track("q1", ProgressionStatus::Complete);
    level->Track(5, LevelProgressionStatus::Fail);
    level->Track(1234, LevelProgressionStatus::Start);
    // The manager's own "initialize" line comes first. The status is written as a number: 1 for
    // Start, 2 for Complete and 3 for Fail, for quests and levels alike.
    EXPECT_EQ(Lines("analytics.jsonl"), (std::vector<Json>{
                                            Json::parse(R"({"event":"initialize"})"),
                                            Json::parse(R"({"event":"progression","status":1,"progression":"quest_q1"})"),
                                            Json::parse(R"({"event":"progression","status":2,"progression":"quest_q1"})"),
                                            Json::parse(R"({"event":"progression","status":3,"progression":"level_005"})"),
                                            Json::parse(R"({"event":"progression","status":1,"progression":"level_1234"})"),
                                        }));
}

TEST_F(AnalyticsTest, LevelsAreWrittenWithAtLeastThreeDigits)
{
    Consent(true, true);
    CreateServiceManagers();
    // Three digits are a minimum, not a limit, so 1234 stays whole. The sign does not count as a
    // digit: -7 becomes -007.
    const std::pair<int, const char*> cases[] = { { 0, "level_000" }, { 7, "level_007" }, { 42, "level_042" }, { 999, "level_999" }, { 1234, "level_1234" }, { -7, "level_-007" } };
    for (const auto& [number, name] : cases) {
        level->Track(number, LevelProgressionStatus::Complete);
        EXPECT_EQ(Lines("analytics.jsonl").back()["progression"], name) << number;
    }
}

TEST_F(AnalyticsTest, FiltersLetOnlyTheirIdentifiersAndLevelsThrough)
{
    Consent(true, true);
    CreateServiceManagers();
    // A tracker whose list is left alone, as in the other tests, lets everything through; once
    // filled, only exact matches pass. "Q1" is tried to show that case matters.
    progression->progressIds = { "q1", "q3" };
    level->levels = { 2, 10 };
    // The social trackers get narrower lists than the analytics ones, which shows that each
    // tracker filters for itself.
    socialProgression->progressIds = { "q3" };
    socialLevel->levels = { 10 };
    for (const char* id : { "q1", "q2", "q3", "Q1" }) {
        progression->Track(id, ProgressionStatus::Start);
        socialProgression->Track(id, ProgressionStatus::Start);
    }
    for (int number : { 1, 2, 10, 11 }) {
        level->Track(number, LevelProgressionStatus::Start);
        socialLevel->Track(number, LevelProgressionStatus::Start);
    }
    std::vector<std::string> sent;
    // The "initialize" line has no "progression" key, and reading a missing key from a const Json
    // is not allowed, so the event is checked first.
    for (const Json& line : Lines("analytics.jsonl"))
        if (line["event"] == "progression")
            sent.push_back(line["progression"]);
    EXPECT_THAT(sent, ::testing::ElementsAre("quest_q1", "quest_q3", "level_002", "level_010"));
    std::vector<Json> appEvents;
    for (const Json& line : Lines("social.jsonl"))
        if (line["event"] == "app_event")
            appEvents.push_back(line);
    // A quest counts as 1.0 and carries its identifier and status as parameters. A level sends its
    // number both as the sum, 10.0, and as a text parameter.
    EXPECT_EQ(appEvents, (std::vector<Json>{
                             Json::parse(R"({"event":"app_event","name":"fb_mobile_achievement_unlocked",
                                 "valueToSum":1.0,"parameters":{"quest":"q3","status":"Start"}})"),
                             Json::parse(R"({"event":"app_event","name":"fb_mobile_level_achieved",
                                 "valueToSum":10.0,"parameters":{"level":"10"}})"),
                         }));
}

TEST_F(AnalyticsTest, PrivacyAloneStartsTheSocialNetworkButNotTheAnalyticsService)
{
    Consent(false, true);
    CreateServiceManagers();
    // The analytics service needs both confirmations, so its manager exists but stays
    // uninitialized, and the tracker's event is dropped.
    EXPECT_FALSE(GetScene().FindFirst<AnalyticsServiceManager>()->IsInitialized());
    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_TRUE(social.IsInitialized());
    progression->Track("q1", ProgressionStatus::Start);
    EXPECT_TRUE(Lines("analytics.jsonl").empty());
    // The two lines are "initialize" and "activate_app"; the quest event went to the analytics
    // tracker and adds nothing here.
    ASSERT_EQ(Lines("social.jsonl").size(), 2u);
    EXPECT_EQ(Lines("social.jsonl")[1]["event"], "activate_app");
}

TEST_F(AnalyticsTest, TermsAloneStartNeither)
{
    // The social network depends on the privacy confirmation, so the terms alone are not enough
    // for it either.
    Consent(true, false);
    CreateServiceManagers();
    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_FALSE(social.IsInitialized());
}

TEST_F(AnalyticsTest, AReturnFromPauseReportsTheAppActiveAgain)
{
    Consent(true, true);
    CreateServiceManagers();
    GetRuntime().SetAppPaused(true);
    // Only the return from the pause reports the app active. The first "activate_app" comes from
    // the start, and going into the pause adds no line.
    GetRuntime().SetAppPaused(false);
    std::vector<std::string> events;
    for (const Json& line : Lines("social.jsonl"))
        events.push_back(line["event"]);
    EXPECT_THAT(events, ::testing::ElementsAre("initialize", "activate_app", "activate_app"));
}

TEST_F(AnalyticsTest, AuthoredListenersBindAProgressionEventToATracker)
{
    // The type has to be registered before the scene is loaded, as the file refers to the
    // component by this name.
    Engine::RegisterComponent<ProgressionRaiser>("TestProgressionRaiser");
    Consent(true, true);
    CreateServiceManagers();
    // "@tracker" refers to the component whose id is "tracker", on another object of the same
    // scene, and "method" names the function that receives the event's arguments.
    WriteContent("scenes/tracking.scene.json", R"({"objects": [
        {"name": "quests", "components": [{"type": "TestProgressionRaiser", "onTrack": [
            {"target": "@tracker", "method": "Track"}]}]},
        {"name": "tracking", "components": [
            {"type": "AnalyticsServiceProgressionTracker", "id": "tracker", "eventName": "story_{progressId}"}]}]})");
    GetScene().InstantiateRoots(*ReloadContent().Load<Engine::Prefab>("scenes/tracking.scene.json"));
    // The identifier and status given to Invoke arrive as the arguments of Track, where the
    // authored event name turns them into "story_chapter1_intro".
    GetScene().FindFirst<ProgressionRaiser>()->onTrack.Invoke(std::string("chapter1_intro"), ProgressionStatus::Complete);
    EXPECT_EQ(Lines("analytics.jsonl").back(),
              Json::parse(R"({"event":"progression","status":2,"progression":"story_chapter1_intro"})"));
}

} // namespace
