/*
 * Maps keys to names and back through one table. KeyName indexes it by enum value, while
 * FindKeyByName scans it and then a short alias list, so several spellings can reach one key but a
 * key gives back a single name. EnumNames exposes the same table as a span.
 */
#include "engine/input/Key.h"

#include "engine/reflection/FieldCodec.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {

// Rows must stand in the order of the Key enum, because KeyName uses the key's value as the row
// index: Key::Digit0 is 26 and must be row 26.
constexpr std::array<EnumName<Key>, KeyCount> keyNames = { {
    { Key::A, "A" },
    { Key::B, "B" },
    { Key::C, "C" },
    { Key::D, "D" },
    { Key::E, "E" },
    { Key::F, "F" },
    { Key::G, "G" },
    { Key::H, "H" },
    { Key::I, "I" },
    { Key::J, "J" },
    { Key::K, "K" },
    { Key::L, "L" },
    { Key::M, "M" },
    { Key::N, "N" },
    { Key::O, "O" },
    { Key::P, "P" },
    { Key::Q, "Q" },
    { Key::R, "R" },
    { Key::S, "S" },
    { Key::T, "T" },
    { Key::U, "U" },
    { Key::V, "V" },
    { Key::W, "W" },
    { Key::X, "X" },
    { Key::Y, "Y" },
    { Key::Z, "Z" },
    { Key::Digit0, "0" },
    { Key::Digit1, "1" },
    { Key::Digit2, "2" },
    { Key::Digit3, "3" },
    { Key::Digit4, "4" },
    { Key::Digit5, "5" },
    { Key::Digit6, "6" },
    { Key::Digit7, "7" },
    { Key::Digit8, "8" },
    { Key::Digit9, "9" },
    { Key::Escape, "Escape" },
    { Key::Space, "Space" },
    { Key::Return, "Return" },
    { Key::Backspace, "Backspace" },
    { Key::Tab, "Tab" },
    { Key::Left, "Left" },
    { Key::Right, "Right" },
    { Key::Up, "Up" },
    { Key::Down, "Down" },
    { Key::Plus, "Plus" },
    { Key::Minus, "Minus" },
} };

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for negative values other than EOF, and a plain
    // char may be negative.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::span<const EnumName<Key>> EnumNames(Key) { return keyNames; }

const char* KeyName(Key key)
{
    // A negative value wraps to a huge index and Key::Count equals the table size, so both give
    // the empty text.
    const auto index = static_cast<size_t>(key);
    return index < keyNames.size() ? keyNames[index].name : "";
}

std::optional<Key> FindKeyByName(std::string_view name)
{
    for (const EnumName<Key>& entry : keyNames)
        if (EqualsIgnoringCase(entry.name, name))
            return entry.value;
    struct Alias {
        std::string_view name;
        Key key;
    };
    static constexpr Alias aliases[] = {
        { "Esc", Key::Escape },
        { "Enter", Key::Return },
        { "+", Key::Plus },
        { "=", Key::Plus },
        { "-", Key::Minus },
        { "Keypad +", Key::Plus },
        { "Keypad -", Key::Minus },
        { "Keypad Enter", Key::Return },
    };
    // For example, "enter" matches no table row but matches an alias here and gives Key::Return,
    // whose KeyName is "Return".
    for (const Alias& alias : aliases)
        if (EqualsIgnoringCase(alias.name, name))
            return alias.key;
    return std::nullopt;
}

} // namespace Engine
