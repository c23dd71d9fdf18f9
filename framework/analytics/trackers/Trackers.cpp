// The six trackers share their small helpers; one file keeps them next to each other.
#include "framework/analytics/trackers/AnalyticsServiceLevelProgressionTracker.h"
#include "framework/analytics/trackers/AnalyticsServiceProgressionTracker.h"
#include "framework/analytics/trackers/SocialNetworkLevelProgressionTracker.h"
#include "framework/analytics/trackers/SocialNetworkProgressionTracker.h"

#include "engine/core/Log.h"
#include "engine/platform/sdk/AnalyticsSdk.h"
#include "engine/platform/sdk/SocialSdk.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/analytics/managers/AnalyticsServiceManager.h"
#include "framework/analytics/managers/SocialNetworkManager.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Modules::Framework::Analytics::Trackers {

namespace {

using SdkStatus = Engine::AnalyticsSdk::ProgressionStatus;

// The game's statuses (0 start, 1 complete, 2 fail) in the service's numbering (1, 2, 3).
constexpr std::array<SdkStatus, 3> StatusTable{ SdkStatus::Start, SdkStatus::Complete, SdkStatus::Fail };

// Serves both status enums of the trackers, as it only needs a value that casts to an index. A
// status of 1 reads StatusTable[1], which is Complete. The cast to size_t turns a negative status
// into a huge number, so one bound check sends values on either side of the table to Undefined.
template <class Status>
SdkStatus MapStatus(Status status)
{
    const auto index = static_cast<size_t>(status);
    return index < StatusTable.size() ? StatusTable[index] : SdkStatus::Undefined;
}

// Works on its own copy of the text, and a text without the placeholder comes back unchanged. The
// placeholder must not be empty, as an empty one would be found again at every position.
std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains the placeholder
    // itself cannot loop forever. In "level_{level}" the match is at 6; after "007" is put in, the
    // next search starts at 9.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// At least three digits, as levels are numbered in reports: 7 is 007, 1234 stays 1234, -7 is -007.
std::string ThreeDigits(int level)
{
    // Widened before abs, because the smallest int has no positive counterpart of its own type.
    std::string digits = std::to_string(std::abs(static_cast<long long>(level)));
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    // The sign goes on after the padding, so it is not counted as a digit: -7 is padded to "007"
    // and then becomes "-007".
    return level < 0 ? "-" + digits : digits;
}

// Compares by equality for lists of numbers and of strings alike. An empty list lets everything
// through, so clearing a filter widens it rather than switching the tracker off.
template <class List, class Value>
bool PassesFilter(const List& filter, const Value& value)
{
    return filter.empty() || std::find(filter.begin(), filter.end(), value) != filter.end();
}

} // namespace

// The analytics and social managers are made by the consent mode once the player has answered,
// after the trackers were created: a tracker looks its manager up when it tracks, until it is found.
bool AnalyticsServiceTracker::ShouldTrack()
{
    // The scene is searched on each call only while the reference is empty.
    if (!analyticsServiceManager)
        analyticsServiceManager = GetScene().FindFirst<Managers::AnalyticsServiceManager>();
    const Managers::AnalyticsServiceManager* manager = analyticsServiceManager.Get();
    // A manager that was found but is not yet initialised stays referenced, and later calls ask it
    // again. Events tracked before that are dropped, not queued.
    return manager && manager->IsInitialized();
}

// Follows the same steps as the analytics service's version, with its own manager, so one service
// can be ready while the other still drops its events.
bool SocialNetworkTracker::ShouldTrack()
{
    if (!socialNetworkManager)
        socialNetworkManager = GetScene().FindFirst<Managers::SocialNetworkManager>();
    const Managers::SocialNetworkManager* manager = socialNetworkManager.Get();
    return manager && manager->IsInitialized();
}

void AnalyticsServiceProgressionTracker::Track(const std::string& progressId, Events::ProgressionStatus status)
{
    // The manager check comes first, so even an event that the filter rejects can trigger the
    // lookup.
    if (!ShouldTrack() || !PassesFilter(progressIds, progressId))
        return;
    // An initialised manager does not replace this check: without a current SDK the event is
    // dropped. With eventName "quest_{progressId}" and the identifier "intro", the event is named
    // "quest_intro".
    if (Engine::AnalyticsSdk* sdk = Engine::AnalyticsSdk::FindCurrent())
        sdk->NewProgressionEvent(MapStatus(status), ReplaceAll(eventName, "{progressId}", progressId));
}

void AnalyticsServiceLevelProgressionTracker::Track(int level, Events::LevelProgressionStatus status)
{
    // The filter compares the plain number; the three-digit form exists only in the event name.
    // Level 7 is matched as 7 and sent as "level_007" when eventName is "level_{level}".
    if (!ShouldTrack() || !PassesFilter(levels, level))
        return;
    if (Engine::AnalyticsSdk* sdk = Engine::AnalyticsSdk::FindCurrent())
        sdk->NewProgressionEvent(MapStatus(status), ReplaceAll(eventName, "{level}", ThreeDigits(level)));
}

void SocialNetworkProgressionTracker::Track(const std::string& progressId, Events::ProgressionStatus status)
{
    // Logged ahead of the checks, so the log also shows progress that is not sent.
    Engine::Log::Info(progressId + " " + Events::GetStatusName(status));
    if (!ShouldTrack() || !PassesFilter(progressIds, progressId))
        return;
    // Here eventName is the key of a parameter and no placeholder is replaced in it. The status
    // goes out as its name, not in the numbering of StatusTable.
    if (Engine::SocialSdk* sdk = Engine::SocialSdk::FindCurrent())
        sdk->LogAppEvent(AppEventName, 1, { { eventName, progressId }, { "status", Events::GetStatusName(status) } });
}

// Every status gives the same event, so starting and then completing level 7 sends it twice.
void SocialNetworkLevelProgressionTracker::Track(int level, Events::LevelProgressionStatus)
{
    if (!ShouldTrack() || !PassesFilter(levels, level))
        return;
    // The level is both the event's value and a text parameter, unpadded here: 7 is sent as "7",
    // not "007".
    if (Engine::SocialSdk* sdk = Engine::SocialSdk::FindCurrent())
        sdk->LogAppEvent(AppEventName, level, { { "level", std::to_string(level) } });
}

// The strings are the names under which reflection knows the members. They are separate from the
// C++ names, so renaming a member does not require changing them.
void AnalyticsServiceProgressionTracker::Reflect(Engine::TypeBuilder<AnalyticsServiceProgressionTracker>& type)
{
    type.Field("eventName", &AnalyticsServiceProgressionTracker::eventName)
        .Field("progressIds", &AnalyticsServiceProgressionTracker::progressIds)
        .Method("Track", &AnalyticsServiceProgressionTracker::Track);
}

void AnalyticsServiceLevelProgressionTracker::Reflect(Engine::TypeBuilder<AnalyticsServiceLevelProgressionTracker>& type)
{
    type.Field("eventName", &AnalyticsServiceLevelProgressionTracker::eventName)
        .Field("levels", &AnalyticsServiceLevelProgressionTracker::levels)
        .Method("Track", &AnalyticsServiceLevelProgressionTracker::Track);
}

void SocialNetworkProgressionTracker::Reflect(Engine::TypeBuilder<SocialNetworkProgressionTracker>& type)
{
    type.Field("eventName", &SocialNetworkProgressionTracker::eventName)
        .Field("progressIds", &SocialNetworkProgressionTracker::progressIds)
        .Method("Track", &SocialNetworkProgressionTracker::Track);
}

void SocialNetworkLevelProgressionTracker::Reflect(Engine::TypeBuilder<SocialNetworkLevelProgressionTracker>& type)
{
    type.Field("eventName", &SocialNetworkLevelProgressionTracker::eventName)
        .Field("levels", &SocialNetworkLevelProgressionTracker::levels)
        .Method("Track", &SocialNetworkLevelProgressionTracker::Track);
}

} // namespace Modules::Framework::Analytics::Trackers
