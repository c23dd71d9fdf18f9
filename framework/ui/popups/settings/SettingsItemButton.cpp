/*
 * Relays the state button's clicks to the item's own onClick while the item is enabled, and sets
 * the button's caption at start and again after a language change.
 */
#include "framework/ui/popups/settings/SettingsItemButton.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/widgets/StateButton.h"

namespace Framework::UI::Popups::Settings {

void SettingsItemButton::OnEnable()
{
    if (auto* stateButton = button.Get())
        relaySubscription = stateButton->onClick.Subscribe([this] { onClick.Invoke(); });
}

void SettingsItemButton::OnStart()
{
    SettingsItem::OnStart();
    if (auto* stateButton = button.Get())
        stateButton->SetText(GetLoca(locaKeyButton));
}

// The relay's listener captures a bare this, so it is dropped here and taken up again by the next
// OnEnable.
void SettingsItemButton::OnDisable() { relaySubscription.Reset(); }

void SettingsItemButton::OnDestroy() { onClick.RemoveAllListeners(); }

void SettingsItemButton::OnLanguageChange()
{
    // The base call covers only the line's label; the caption has to follow separately.
    SettingsItem::OnLanguageChange();
    if (auto* stateButton = button.Get())
        stateButton->SetText(GetLoca(locaKeyButton));
}

void SettingsItemButton::Reflect(Engine::TypeBuilder<SettingsItemButton>& type)
{
    type.Field("button", &SettingsItemButton::button)
        .Field("locaKeyButton", &SettingsItemButton::locaKeyButton)
        .Field("onClick", &SettingsItemButton::onClick);
}

} // namespace Framework::UI::Popups::Settings
