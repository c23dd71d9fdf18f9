#pragma once

#include "framework/analytics/events/LevelProgressionStatus.h"
#include "framework/analytics/trackers/SocialNetworkTracker.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Analytics::Trackers {

// Sends levels reached as the social network's level event. The status is not sent.
class SocialNetworkLevelProgressionTracker : public SocialNetworkTracker {
public:
    static constexpr const char* AppEventName = "fb_mobile_level_achieved";

    std::string eventName; // authored for symmetry with the other trackers; the event has a fixed name
    // Only these levels are sent; an empty list sends all.
    std::vector<int> levels;

    void Track(int level, Events::LevelProgressionStatus status);

    static void Reflect(Engine::TypeBuilder<SocialNetworkLevelProgressionTracker>& type);
};

} // namespace Modules::Framework::Analytics::Trackers
