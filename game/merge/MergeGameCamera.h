#pragma once

#include "engine/scene/Component.h"

namespace Modules::Game::Merge {

// Marks the camera of the merge board, which the merge mode switches on and off.
class MergeGameCamera : public Engine::Component {};

} // namespace Modules::Game::Merge
