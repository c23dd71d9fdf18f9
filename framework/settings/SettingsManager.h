#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/settings/SettingsData.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Settings {

// The player's settings: plain values in the preference store, one key each. Every setter writes and
// flushes before it announces the key on onChange, also when the value did not change.
//
// A stored value of another kind than the one asked for (a string where an int is expected) reads
// as absent, like a missing key: the settings then behave as their default says.
class SettingsManager : public Engine::Component {
public:
    static constexpr const char* KeySound = "settings_sound";
    static constexpr const char* KeyMusic = "settings_music";
    static constexpr const char* KeyLanguage = "settings_language";

    Engine::Event<std::string> onChange;
    std::vector<SettingsData> defaultSettings;

    // The stored string, or nothing when the key holds no string.
    std::optional<std::string> GetValue(const std::string& settingsKey) const;
    void SetValue(const std::string& settingsKey, const std::string& settingsValue);
    // The stored int, or 0 when the key holds no int.
    int GetValueInt(const std::string& settingsKey) const;
    void SetValueInt(const std::string& settingsKey, int settingsValue);
    // A stored int above 0.
    bool IsSettingEnabled(const std::string& settingsKey) const;
    void SetSettingEnabled(const std::string& settingsKey, bool state);

    // Writes the default of every entry whose key holds no value of the entry's kind, in list order.
    void ApplyDefaults();

    static void Reflect(Engine::TypeBuilder<SettingsManager>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Modules::Framework::Settings
