#pragma once

#include "framework/analytics/events/ProgressionStatus.h"
#include "framework/analytics/trackers/AnalyticsServiceTracker.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Analytics::Trackers {

// Sends progression events (quest starts and completions) to the analytics service.
class AnalyticsServiceProgressionTracker : public AnalyticsServiceTracker {
public:
    // The progression's name; "{progressId}" is replaced by the progress identifier.
    std::string eventName;
    // Only these identifiers are sent; an empty list sends all.
    std::vector<std::string> progressIds;

    void Track(const std::string& progressId, Events::ProgressionStatus status);

    static void Reflect(Engine::TypeBuilder<AnalyticsServiceProgressionTracker>& type);
};

} // namespace Modules::Framework::Analytics::Trackers
