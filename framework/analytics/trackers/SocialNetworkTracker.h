#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/trackers/AnalyticsTracker.h"

namespace Modules::Framework::Analytics::Managers {
class SocialNetworkManager;
}

namespace Modules::Framework::Analytics::Trackers {

// A tracker of the social network.
class SocialNetworkTracker : public AnalyticsTracker {
public:
    Engine::Ref<Managers::SocialNetworkManager> socialNetworkManager;

protected:
    // Looks the manager up until one is found; true when it exists and the SDK is initialised.
    bool ShouldTrack();
};

} // namespace Modules::Framework::Analytics::Trackers
