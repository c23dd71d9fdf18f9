#include "framework/settings/SettingsManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"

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

// A setting stored as another type than it is read as counts as unreadable: it is kept aside (see
// UnreadableValues.h) and reads as not set.
std::optional<std::string> SettingsManager::GetValue(const std::string& settingsKey) const
{
    return Engine::FindStoredText(Store(), settingsKey);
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
    return Engine::FindStoredInt(Store(), settingsKey).value_or(0);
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
    for (const SettingsData& entry : defaultSettings) {
        // A value of the wrong kind cannot be read: it is kept aside and the default replaces it; a
        // readable value is never overwritten.
        const std::optional<Engine::PreferenceType> storedType = Store().FindType(entry.settingsKey);
        if (storedType == StoredTypeOf(entry.settingsDataType))
            continue;
        if (storedType)
            Engine::KeepUnreadableValue(Store(), entry.settingsKey, "a value of another type than the setting's");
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
