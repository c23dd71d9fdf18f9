#pragma once

#include "engine/input/Key.h"

namespace Modules::Framework::Utilities {

// The keyboard shortcuts for testers (jump to a chapter, reset progress, ...). They work only when
// the game was started with developer keys on (--dev); for a player they do nothing.
class DeveloperKeys {
public:
    // The key went down in this frame and developer keys are on for the running game.
    static bool WasPressedThisFrame(Engine::Key key);
};

} // namespace Modules::Framework::Utilities
