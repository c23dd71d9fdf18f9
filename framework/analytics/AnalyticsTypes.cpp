/*
 * Makes the analytics managers and trackers known to reflection under string names equal to their
 * class names. The Base links repeat the C++ inheritance as a tree: one common tracker at the
 * root, one branch for each outside service, and the concrete trackers as leaves. The links are
 * written by hand, so a change of parent class has to be made here as well.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/analytics/managers/AnalyticsServiceManager.h"
#include "framework/analytics/managers/SocialNetworkManager.h"
#include "framework/analytics/trackers/AnalyticsServiceLevelProgressionTracker.h"
#include "framework/analytics/trackers/AnalyticsServiceProgressionTracker.h"
#include "framework/analytics/trackers/SocialNetworkLevelProgressionTracker.h"
#include "framework/analytics/trackers/SocialNetworkProgressionTracker.h"

namespace Modules::Framework::Analytics {

void RegisterAnalyticsTypes()
{
    using namespace Trackers;
    Engine::RegisterComponent<Managers::AnalyticsServiceManager>("AnalyticsServiceManager");
    Engine::RegisterComponent<Managers::SocialNetworkManager>("SocialNetworkManager");
    // The three base trackers are registered too, each ahead of the types that name it in Base;
    // keep that order when adding a tracker.
    Engine::RegisterComponent<AnalyticsTracker>("AnalyticsTracker");
    Engine::RegisterComponent<AnalyticsServiceTracker>("AnalyticsServiceTracker").Base<AnalyticsTracker>();
    Engine::RegisterComponent<SocialNetworkTracker>("SocialNetworkTracker").Base<AnalyticsTracker>();
    Engine::RegisterComponent<AnalyticsServiceProgressionTracker>("AnalyticsServiceProgressionTracker")
        .Base<AnalyticsServiceTracker>();
    Engine::RegisterComponent<AnalyticsServiceLevelProgressionTracker>("AnalyticsServiceLevelProgressionTracker")
        .Base<AnalyticsServiceTracker>();
    Engine::RegisterComponent<SocialNetworkProgressionTracker>("SocialNetworkProgressionTracker")
        .Base<SocialNetworkTracker>();
    Engine::RegisterComponent<SocialNetworkLevelProgressionTracker>("SocialNetworkLevelProgressionTracker")
        .Base<SocialNetworkTracker>();
}

} // namespace Modules::Framework::Analytics
