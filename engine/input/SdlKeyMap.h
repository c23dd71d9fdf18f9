#pragma once

#include "engine/input/Key.h"

#include <cstdint>
#include <optional>

namespace Engine {

// The SDL event pump's translation of an SDL_Keycode (event.key.keysym.sym) into the game's keys.
// Null for keys the game does not use; the pump drops those.
std::optional<Key> KeyFromSdlKeycode(int32_t sdlKeycode);

} // namespace Engine
