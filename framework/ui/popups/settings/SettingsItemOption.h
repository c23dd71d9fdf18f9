#pragma once

#include "engine/events/Event.h"
#include "framework/ui/popups/settings/SettingsItem.h"

namespace Modules::Framework::UI::Widgets::StateButton {
class StateButton;
}

namespace Framework::UI::Popups::Settings {

// One value of a string setting (a language): the button looks on while the stored string is this
// item's value. Every option of a key refreshes and raises onSelect when the key changes, selected
// or not, so a list of options always shows exactly one as chosen.
class SettingsItemOption : public SettingsItem {
public:
    Engine::Ref<Modules::Framework::UI::Widgets::StateButton::StateButton> button;
    std::string locaKeyButton;
    std::string settingsKey;
    std::string settingsValue;
    Engine::Event<> onSelect;

    // Bound to the button's click: stores this item's value (announced even when it was stored).
    void Select();
    void Refresh();

    static void Reflect(Engine::TypeBuilder<SettingsItemOption>& type);

    void OnLanguageChange() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Subscription settingsSubscription;
};

} // namespace Framework::UI::Popups::Settings
