#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/trackers/AnalyticsTracker.h"

namespace Modules::Framework::Analytics::Managers {
class AnalyticsServiceManager;
}

namespace Modules::Framework::Analytics::Trackers {

// A tracker of the analytics service.
class AnalyticsServiceTracker : public AnalyticsTracker {
public:
    Engine::Ref<Managers::AnalyticsServiceManager> analyticsServiceManager;

protected:
    // Looks the manager up until one is found (it is created only after consent); true when it
    // exists and is initialised.
    bool ShouldTrack();
};

} // namespace Modules::Framework::Analytics::Trackers
