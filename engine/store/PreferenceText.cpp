/*
 * Turns stored preference values and their types into text and back. Formatting picks the form
 * from the alternative the variant holds, while parsing needs the type from the caller, because
 * text such as 12 could be a string, an int or a float. Input that does not fit comes back as an
 * empty optional.
 */
#include "engine/store/PreferenceText.h"

#include "engine/core/FloatText.h"

#include <charconv>
#include <cmath>

namespace Engine {

PreferenceType TypeOf(const PreferenceValue& value)
{
    if (std::holds_alternative<std::string>(value))
        return PreferenceType::String;
    if (std::holds_alternative<int32_t>(value))
        return PreferenceType::Int;
    return PreferenceType::Float;
}

const char* PreferenceTypeName(PreferenceType type)
{
    switch (type) {
    case PreferenceType::String: return "string";
    case PreferenceType::Int: return "int";
    case PreferenceType::Float: return "float";
    }
    return "?";
}

std::optional<PreferenceType> ParsePreferenceType(std::string_view name)
{
    // Matching against PreferenceTypeName keeps the spellings in one place; a new type must also
    // join this list, or its name will not parse.
    for (PreferenceType type : { PreferenceType::String, PreferenceType::Int, PreferenceType::Float })
        if (name == PreferenceTypeName(type))
            return type;
    return std::nullopt;
}

std::string FormatPreferenceValue(const PreferenceValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<float>(&value))
        return FormatFloat(*number);
    // The longest int32_t, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room.
    char buffer[16];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, std::get<int32_t>(value));
    return std::string(buffer, result.ptr);
}

std::optional<PreferenceValue> ParsePreferenceValue(PreferenceType type, std::string_view text)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    switch (type) {
    case PreferenceType::String: return PreferenceValue(std::string(text));
    case PreferenceType::Int: {
        int32_t number = 0;
        // from_chars stops at the first character it cannot use: 12x yields 12 with ptr at the x,
        // hence the comparison with last. 2147483648 sets ec instead.
        const std::from_chars_result result = std::from_chars(first, last, number);
        if (text.empty() || result.ec != std::errc() || result.ptr != last)
            return std::nullopt;
        return PreferenceValue(number);
    }
    case PreferenceType::Float: {
        const std::optional<float> number = ParseFloat(text);
        if (!number)
            return std::nullopt;
        return PreferenceValue(*number);
    }
    }
    return std::nullopt;
}

} // namespace Engine
