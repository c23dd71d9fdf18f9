/*
 * Registers the settings popup's components with the engine under fixed string names and states
 * the base type of the derived ones. SettingsItem comes first, then the five item kinds that name
 * it as their base.
 */
#include "framework/ui/popups/settings/SettingsPopupTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/popups/settings/SettingsItemButton.h"
#include "framework/ui/popups/settings/SettingsItemButtonLanguage.h"
#include "framework/ui/popups/settings/SettingsItemLink.h"
#include "framework/ui/popups/settings/SettingsItemOption.h"
#include "framework/ui/popups/settings/SettingsItemToggle.h"
#include "framework/ui/popups/settings/SettingsListLanguages.h"
#include "framework/ui/widgets/TabViewContent.h"

namespace Framework::UI::Popups::Settings {

void RegisterSettingsPopupTypes()
{
    // The string, not the class name, is what content writes as a component's "type", so renaming
    // a class must leave the string as it is.
    Engine::RegisterComponent<SettingsItem>("SettingsItem");
    Engine::RegisterComponent<SettingsItemButton>("SettingsItemButton").Base<SettingsItem>();
    Engine::RegisterComponent<SettingsItemButtonLanguage>("SettingsItemButtonLanguage").Base<SettingsItem>();
    Engine::RegisterComponent<SettingsItemLink>("SettingsItemLink").Base<SettingsItem>();
    Engine::RegisterComponent<SettingsItemOption>("SettingsItemOption").Base<SettingsItem>();
    Engine::RegisterComponent<SettingsItemToggle>("SettingsItemToggle").Base<SettingsItem>();
    // The language list is no SettingsItem: its registered base is the tab view's content type.
    Engine::RegisterComponent<SettingsListLanguages>("SettingsListLanguages")
        .Base<Modules::Framework::UI::Widgets::TabView::TabViewContent>();
}

} // namespace Framework::UI::Popups::Settings
