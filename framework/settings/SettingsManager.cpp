/*
 * Keeps settings in the current preference store, with booleans stored as ints. Both basic setters
 * write, flush and then announce the key, and SetSettingEnabled goes through the int setter. On
 * start the defaults take the same setters, so listeners hear of every default that is written.
 */
#include "framework/settings/SettingsManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/store/PreferenceStore.h"

namespace Modules::Framework::Settings {

namespace {

Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Current(); }

// Boolean and Integer share one stored kind, so a stored 5 satisfies a Boolean entry and reads as
// enabled.
Engine::PreferenceType StoredTypeOf(SettingsDataType type)
{
    return type == SettingsDataType::String ? Engine::PreferenceType::String : Engine::PreferenceType::Int;
}

} // namespace

std::optional<std::string> SettingsManager::GetValue(const std::string& settingsKey) const
{
    return Store().FindString(settingsKey);
}

void SettingsManager::SetValue(const std::string& settingsKey, const std::string& settingsValue)
{
    Store().SetString(settingsKey, settingsValue);
    Store().Save();
    // Comes after the write, so a listener that reads the key back gets the new value.
    onChange.Invoke(settingsKey);
}

int SettingsManager::GetValueInt(const std::string& settingsKey) const
{
    // A missing key and a stored 0 look alike here, unlike in GetValue, which can return nothing.
    return Store().FindInt(settingsKey).value_or(0);
}

void SettingsManager::SetValueInt(const std::string& settingsKey, int settingsValue)
{
    Store().SetInt(settingsKey, settingsValue);
    Store().Save();
    onChange.Invoke(settingsKey);
}

bool SettingsManager::IsSettingEnabled(const std::string& settingsKey) const { return GetValueInt(settingsKey) > 0; }

void SettingsManager::SetSettingEnabled(const std::string& settingsKey, bool state)
{
    SetValueInt(settingsKey, state ? 1 : 0);
}

void SettingsManager::ApplyDefaults()
{
    // When two entries share key and kind, the first wins, because the second already finds a
    // stored value.
    for (const SettingsData& entry : defaultSettings) {
        // A value of the wrong kind cannot be read, so it counts as not stored and the default
        // replaces it; a readable value is never overwritten.
        if (Store().FindType(entry.settingsKey) == StoredTypeOf(entry.settingsDataType))
            continue;
        switch (entry.settingsDataType) {
        case SettingsDataType::String: SetValue(entry.settingsKey, entry.settingsValue); break;
        case SettingsDataType::Integer: SetValueInt(entry.settingsKey, entry.settingsValueInt); break;
        case SettingsDataType::Boolean: SetSettingEnabled(entry.settingsKey, entry.settingsValueBoolean); break;
        }
    }
}

void SettingsManager::OnStart() { ApplyDefaults(); }

void SettingsManager::OnDestroy() { onChange.RemoveAllListeners(); }

void SettingsManager::Reflect(Engine::TypeBuilder<SettingsManager>& type)
{
    type.Field("onChange", &SettingsManager::onChange)
        .Field("defaultSettings", &SettingsManager::defaultSettings);
}

} // namespace Modules::Framework::Settings
