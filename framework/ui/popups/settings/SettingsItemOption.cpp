/*
 * Shows whether one value of a setting is the stored one, and stores that value when selected.
 * Select does not touch the button: the manager's announcement comes back through the key
 * subscription, which refreshes the item and then raises onSelect. Start and language changes
 * refresh it as well.
 */
#include "framework/ui/popups/settings/SettingsItemOption.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/widgets/StateButton.h"

namespace Framework::UI::Popups::Settings {

void SettingsItemOption::OnEnable()
{
    settingsSubscription = SubscribeToKey(settingsKey, [this] {
        // Refreshing first means that listeners of onSelect find the button already showing the
        // new state.
        Refresh();
        onSelect.Invoke();
    });
}

void SettingsItemOption::OnStart()
{
    SettingsItem::OnStart();
    Refresh();
}

void SettingsItemOption::OnDisable() { settingsSubscription.Reset(); }

void SettingsItemOption::OnDestroy() { onSelect.RemoveAllListeners(); }

void SettingsItemOption::Refresh()
{
    auto* settings = GetSettingsManager();
    auto* stateButton = button.Get();
    if (!settings || !stateButton)
        return;
    // A key without a stored value gives an empty optional, which equals no string, so the button
    // is then off even if settingsValue is empty.
    stateButton->SetButtonEnabled(settings->GetValue(settingsKey) == settingsValue);
    stateButton->SetText(GetLoca(locaKeyButton));
}

void SettingsItemOption::Select()
{
    if (auto* settings = GetSettingsManager())
        settings->SetValue(settingsKey, settingsValue);
}

void SettingsItemOption::OnLanguageChange()
{
    SettingsItem::OnLanguageChange();
    Refresh();
}

void SettingsItemOption::Reflect(Engine::TypeBuilder<SettingsItemOption>& type)
{
    type.Field("button", &SettingsItemOption::button)
        .Field("locaKeyButton", &SettingsItemOption::locaKeyButton)
        .Field("settingsKey", &SettingsItemOption::settingsKey)
        .Field("settingsValue", &SettingsItemOption::settingsValue)
        .Field("onSelect", &SettingsItemOption::onSelect)
        .Method("Select", &SettingsItemOption::Select);
}

} // namespace Framework::UI::Popups::Settings
