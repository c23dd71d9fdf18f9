#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// A linear RGBA colour with components in 0..1. Content writes colours as "#RRGGBB" or "#RRGGBBAA"
// or as an array of 3 or 4 numbers in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return { 1, 1, 1, 1 }; }
    static constexpr Color Black() { return { 0, 0, 0, 1 }; }
    static constexpr Color Clear() { return { 0, 0, 0, 0 }; }
    static constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
    }
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return { r, g, b, alpha }; }
    static Color Lerp(const Color& from, const Color& to, float t);
    uint8_t R8() const;
    uint8_t G8() const;
    uint8_t B8() const;
    uint8_t A8() const;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace Engine
