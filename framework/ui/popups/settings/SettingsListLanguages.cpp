/*
 * Looks up the localization manager when the languages page starts and registers the authored item
 * list; the items do their own reading and writing of settings.
 */
#include "framework/ui/popups/settings/SettingsListLanguages.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/popups/settings/SettingsItemToggle.h"

namespace Framework::UI::Popups::Settings {

void SettingsListLanguages::OnStart()
{
    localizationManager = GetScene().FindFirst<Modules::Framework::Localization::LocalizationManager>();
}

void SettingsListLanguages::Reflect(Engine::TypeBuilder<SettingsListLanguages>& type)
{
    type.Field("settingsItems", &SettingsListLanguages::settingsItems);
}

} // namespace Framework::UI::Popups::Settings
