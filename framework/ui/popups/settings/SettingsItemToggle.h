#pragma once

#include "engine/events/Event.h"
#include "framework/ui/popups/settings/SettingsItem.h"

namespace Modules::Framework::UI::Widgets::StateButton {
class StateButton;
}

namespace Framework::UI::Popups::Settings {

// An on/off switch (sound, music). The state button looks on while the stored int is above 0 (a key
// never stored reads as off) and shows locaKeyEnabled or locaKeyDisabled.
class SettingsItemToggle : public SettingsItem {
public:
    Engine::Ref<Modules::Framework::UI::Widgets::StateButton::StateButton> button;
    std::string locaKeyEnabled;
    std::string locaKeyDisabled;
    std::string settingsKey;

    // Bound to the button's click: switches the setting to the other state.
    void Toggle();
    void Refresh();

    static void Reflect(Engine::TypeBuilder<SettingsItemToggle>& type);

    void OnLanguageChange() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Engine::Subscription settingsSubscription;
};

} // namespace Framework::UI::Popups::Settings
