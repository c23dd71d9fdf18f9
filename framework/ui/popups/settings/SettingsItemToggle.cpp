/*
 * Switches an integer setting between on and off and mirrors it on a state button. Toggle only
 * writes to the manager; the button follows when the announced change runs Refresh through the key
 * subscription, which is held from enable to disable.
 */
#include "framework/ui/popups/settings/SettingsItemToggle.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/widgets/StateButton.h"

namespace Framework::UI::Popups::Settings {

void SettingsItemToggle::OnEnable()
{
    settingsSubscription = SubscribeToKey(settingsKey, [this] { Refresh(); });
}

void SettingsItemToggle::OnStart()
{
    SettingsItem::OnStart();
    Refresh();
}

void SettingsItemToggle::OnDisable() { settingsSubscription.Reset(); }

void SettingsItemToggle::Refresh()
{
    auto* settings = GetSettingsManager();
    auto* stateButton = button.Get();
    if (!settings || !stateButton)
        return;
    // One read serves both the look and the caption, so they agree: 1 gives on with
    // locaKeyEnabled, while 0 or -1 gives off with locaKeyDisabled.
    const int stored = settings->GetValueInt(settingsKey);
    stateButton->SetButtonEnabled(stored > 0);
    stateButton->SetText(GetLoca(stored < 1 ? locaKeyDisabled : locaKeyEnabled));
}

void SettingsItemToggle::Toggle()
{
    // The test is the opposite of the one in Refresh: a stored 0 passes true, a stored 1 passes
    // false.
    if (auto* settings = GetSettingsManager())
        settings->SetSettingEnabled(settingsKey, settings->GetValueInt(settingsKey) <= 0);
}

void SettingsItemToggle::OnLanguageChange()
{
    SettingsItem::OnLanguageChange();
    Refresh();
}

void SettingsItemToggle::Reflect(Engine::TypeBuilder<SettingsItemToggle>& type)
{
    type.Field("button", &SettingsItemToggle::button)
        .Field("locaKeyEnabled", &SettingsItemToggle::locaKeyEnabled)
        .Field("locaKeyDisabled", &SettingsItemToggle::locaKeyDisabled)
        .Field("settingsKey", &SettingsItemToggle::settingsKey)
        .Method("Toggle", &SettingsItemToggle::Toggle);
}

} // namespace Framework::UI::Popups::Settings
