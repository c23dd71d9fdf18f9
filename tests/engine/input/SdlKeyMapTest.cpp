/*
 * Checks how SDL key codes map to the engine's keys: keypad and main keys merge into one Key, and
 * a code with no match gives nullopt.
 */
#include "engine/input/SdlKeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using Engine::Key;

TEST(SdlKeyMap, TranslatesTheGamesKeys)
{
    struct Case {
        SDL_Keycode code;
        std::optional<Key> key;
    };
    // The = key counts as Plus without Shift, since a keycode names the key and not the character
    // typed.
    const Case cases[] = {
        { SDLK_a, Key::A },
        { SDLK_m, Key::M },
        { SDLK_z, Key::Z },
        { SDLK_0, Key::Digit0 },
        { SDLK_7, Key::Digit7 },
        { SDLK_KP_7, Key::Digit7 },
        { SDLK_KP_0, Key::Digit0 },
        { SDLK_ESCAPE, Key::Escape },
        { SDLK_SPACE, Key::Space },
        { SDLK_RETURN, Key::Return },
        { SDLK_KP_ENTER, Key::Return },
        { SDLK_LEFT, Key::Left },
        { SDLK_DOWN, Key::Down },
        { SDLK_EQUALS, Key::Plus },
        { SDLK_KP_PLUS, Key::Plus },
        { SDLK_MINUS, Key::Minus },
        { SDLK_F1, std::nullopt },
        { SDLK_LSHIFT, std::nullopt },
    };
    for (const Case& test : cases)
        EXPECT_EQ(Engine::KeyFromSdlKeycode(test.code), test.key) << test.code;
}

} // namespace
