/*
 * Describes one authored setting to the reflection system: the names of its kinds and its fields.
 */
#include "framework/settings/SettingsData.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Settings {

std::span<const Engine::EnumName<SettingsDataType>> EnumNames(SettingsDataType)
{
    // Static because the returned span only points at the array and does not own it.
    static const Engine::EnumName<SettingsDataType> names[] = {
        { SettingsDataType::Boolean, "Boolean" },
        { SettingsDataType::Integer, "Integer" },
        { SettingsDataType::String, "String" },
    };
    return names;
}

void SettingsData::Reflect(Engine::TypeBuilder<SettingsData>& type)
{
    // All three value fields are registered whatever the kind; SettingsManager::ApplyDefaults
    // reads only the matching one.
    type.Field("settingsDataType", &SettingsData::settingsDataType)
        .Field("settingsKey", &SettingsData::settingsKey)
        .Field("settingsValue", &SettingsData::settingsValue)
        .Field("settingsValueBoolean", &SettingsData::settingsValueBoolean)
        .Field("settingsValueInt", &SettingsData::settingsValueInt);
}

} // namespace Modules::Framework::Settings
