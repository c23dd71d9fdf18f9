/*
 * Fills the link's caption at start and after a language change, each time once the base has
 * filled the line's label. The address is not kept but looked up at each click.
 */
#include "framework/ui/popups/settings/SettingsItemLink.h"

#include "engine/platform/Browser.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Label.h"

namespace Framework::UI::Popups::Settings {

void SettingsItemLink::OnStart()
{
    SettingsItem::OnStart();
    if (Engine::Label* label = textButton.Get())
        label->SetText(GetLoca(locaKeyButton));
}

// Without a localization manager GetLoca returns the key itself, so that is what reaches the
// opener.
void SettingsItemLink::OpenLink() { Engine::Browser::OpenAddress(GetLoca(locaKeyUrl)); }

void SettingsItemLink::OnLanguageChange()
{
    SettingsItem::OnLanguageChange();
    if (Engine::Label* label = textButton.Get())
        label->SetText(GetLoca(locaKeyButton));
}

void SettingsItemLink::Reflect(Engine::TypeBuilder<SettingsItemLink>& type)
{
    type.Field("textButton", &SettingsItemLink::textButton)
        .Field("locaKeyButton", &SettingsItemLink::locaKeyButton)
        .Field("locaKeyUrl", &SettingsItemLink::locaKeyUrl)
        .Method("OpenLink", &SettingsItemLink::OpenLink);
}

} // namespace Framework::UI::Popups::Settings
