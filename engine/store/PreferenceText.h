#pragma once

#include "engine/store/PreferenceStore.h"

#include <optional>
#include <string>
#include <string_view>

// Text forms of stored values, shared by the save inspector and the JSON export: the type names
// "string", "int" and "float", and values written so that reading them back gives the same value.
namespace Engine {

PreferenceType TypeOf(const PreferenceValue& value);
const char* PreferenceTypeName(PreferenceType type);
std::optional<PreferenceType> ParsePreferenceType(std::string_view name);

// Strings as they are; ints in decimal; floats in the shortest form that reads back to the same float.
std::string FormatPreferenceValue(const PreferenceValue& value);
// The whole text must be the value: no spaces, no trailing characters. Floats must be finite, as the
// store keeps no other floats.
std::optional<PreferenceValue> ParsePreferenceValue(PreferenceType type, std::string_view text);

} // namespace Engine
