#pragma once

#include "engine/scene/Component.h"

namespace Modules::Game::Merge {

// Marks the trash can for the hit lookup under the pointer.
class TrashCan : public Engine::Component {};

} // namespace Modules::Game::Merge
