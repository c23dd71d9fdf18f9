/*
 * Translates SDL keycodes by offset where both sides are consecutive and by a switch for the rest,
 * with several codes sharing one key.
 */
#include "engine/input/SdlKeyMap.h"

#include <SDL.h>

namespace Engine {

std::optional<Key> KeyFromSdlKeycode(int32_t sdlKeycode)
{
    // Relies on A to Z being consecutive in Key as they are in SDL: SDLK_c is 2 past SDLK_a and
    // gives Key::C.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sdlKeycode - SDLK_a));
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (sdlKeycode - SDLK_0));
    // Keypad 7 is six past SDLK_KP_1, so it becomes Key::Digit7. SDL places keypad 0 after keypad
    // 9, so it cannot join this range and has its own case below.
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sdlKeycode - SDLK_KP_1));
    switch (sdlKeycode) {
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Escape; // a phone's back button means what Escape does
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    // "+" shares its key with "=" on most layouts; a zoom shortcut should not need Shift.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    default: return std::nullopt;
    }
}

} // namespace Engine
