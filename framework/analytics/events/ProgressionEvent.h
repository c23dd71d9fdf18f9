#pragma once

#include "engine/events/Event.h"
#include "framework/analytics/events/ProgressionStatus.h"

#include <string>

namespace Modules::Framework::Analytics::Events {

// The channel of progress: a progress identifier (a quest id) and what happened to it. The quest
// manager raises it; the progression trackers listen.
using ProgressionEvent = Engine::Event<std::string, ProgressionStatus>;

} // namespace Modules::Framework::Analytics::Events
