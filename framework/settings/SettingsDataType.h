#pragma once

#include <span>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Framework::Settings {

// Which of a setting's three default fields applies, and how the value is stored: a String as a
// string, an Integer as an int, a Boolean as an int (1 true, 0 false; read as true when above 0).
enum class SettingsDataType { Boolean = 0,
                              Integer = 1,
                              String = 2 };

// Names for content ("Boolean", "Integer", "String"); defined with the reflection of SettingsData.
std::span<const Engine::EnumName<SettingsDataType>> EnumNames(SettingsDataType);

} // namespace Modules::Framework::Settings
