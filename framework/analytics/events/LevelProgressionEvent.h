#pragma once

#include "engine/events/Event.h"
#include "framework/analytics/events/LevelProgressionStatus.h"

namespace Modules::Framework::Analytics::Events {

// The channel of level progress: a level number and what happened to it.
using LevelProgressionEvent = Engine::Event<int, LevelProgressionStatus>;

} // namespace Modules::Framework::Analytics::Events
