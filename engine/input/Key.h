#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

template <class E>
struct EnumName;

// The keys the game reads: developer shortcuts, text entry in debug panels and keyboard play on the
// desktop. Keys are layout independent in meaning (Key::A is the key that types "a"), which is what a
// shortcut wants.
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Plus,  // "+" or "=" on the main block, and keypad "+"
    Minus, // "-" on the main block, and keypad "-"
    Count, // not a key: the number of keys
};

inline constexpr int KeyCount = static_cast<int>(Key::Count);

// Names for content and scripts: "A".."Z", "0".."9", "Escape", "Space", "Return", "Backspace", "Tab",
// "Left", "Right", "Up", "Down", "Plus", "Minus".
std::span<const EnumName<Key>> EnumNames(Key);
const char* KeyName(Key key);
// Case-insensitive; single letters and digits, the names above, and the aliases "Esc", "Enter", "+",
// "=", "-", "Keypad +", "Keypad -" and "Keypad Enter" (SDL's key names, in any case, map too).
// Null for anything else.
std::optional<Key> FindKeyByName(std::string_view name);

} // namespace Engine
