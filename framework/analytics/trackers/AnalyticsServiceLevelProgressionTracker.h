#pragma once

#include "framework/analytics/events/LevelProgressionStatus.h"
#include "framework/analytics/trackers/AnalyticsServiceTracker.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Analytics::Trackers {

// Sends level progression events to the analytics service.
class AnalyticsServiceLevelProgressionTracker : public AnalyticsServiceTracker {
public:
    // The progression's name; "{level}" is replaced by the level with at least three digits (007).
    std::string eventName;
    // Only these levels are sent; an empty list sends all.
    std::vector<int> levels;

    void Track(int level, Events::LevelProgressionStatus status);

    static void Reflect(Engine::TypeBuilder<AnalyticsServiceLevelProgressionTracker>& type);
};

} // namespace Modules::Framework::Analytics::Trackers
