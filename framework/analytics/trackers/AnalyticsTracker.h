#pragma once

#include "engine/scene/Component.h"

namespace Modules::Framework::Analytics::Trackers {

// Base of the trackers: small components that turn the game's progression events into the events of
// an outside service. They live in the scene from the start and send nothing until their service
// manager exists and is initialised.
class AnalyticsTracker : public Engine::Component {};

} // namespace Modules::Framework::Analytics::Trackers
