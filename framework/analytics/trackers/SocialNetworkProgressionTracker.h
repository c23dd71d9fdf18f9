#pragma once

#include "framework/analytics/events/ProgressionStatus.h"
#include "framework/analytics/trackers/SocialNetworkTracker.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Analytics::Trackers {

// Sends progression as the social network's achievement event.
class SocialNetworkProgressionTracker : public SocialNetworkTracker {
public:
    static constexpr const char* AppEventName = "fb_mobile_achievement_unlocked";

    // The name of the parameter that carries the progress identifier.
    std::string eventName;
    // Only these identifiers are sent; an empty list sends all.
    std::vector<std::string> progressIds;

    void Track(const std::string& progressId, Events::ProgressionStatus status);

    static void Reflect(Engine::TypeBuilder<SocialNetworkProgressionTracker>& type);
};

} // namespace Modules::Framework::Analytics::Trackers
