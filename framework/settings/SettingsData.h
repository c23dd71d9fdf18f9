#pragma once

#include "framework/settings/SettingsDataType.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Settings {

// One authored setting with its default, written on start when the store has no value of its kind.
struct SettingsData {
    SettingsDataType settingsDataType = SettingsDataType::Boolean;
    std::string settingsKey;
    std::string settingsValue;         // default of a String setting
    bool settingsValueBoolean = false; // default of a Boolean setting
    int settingsValueInt = 0;          // default of an Integer setting

    static void Reflect(Engine::TypeBuilder<SettingsData>& type);
};

} // namespace Modules::Framework::Settings
