/*
 * Gives a settings line its label text and its access to the managers. Creation looks both
 * managers up, the first start subscribes to language changes and fills the label, and later
 * changes arrive through the virtual OnLanguageChange, so derived items can refresh their own
 * texts too. Derived controls watch their setting through SubscribeToKey.
 */
#include "framework/ui/popups/settings/SettingsItem.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/settings/SettingsManager.h"

namespace Framework::UI::Popups::Settings {

using Modules::Framework::Localization::LocalizationManager;
using Modules::Framework::Settings::SettingsManager;

void SettingsItem::OnCreate()
{
    localizationManager = GetScene().FindFirst<LocalizationManager>();
    settingsManager = GetScene().FindFirst<SettingsManager>();
}

void SettingsItem::OnStart()
{
    if (LocalizationManager* localization = localizationManager.Get()) {
        // The listener holds a Ref instead of a bare this, so a change announced after the item is
        // gone finds null and does nothing.
        Engine::Ref<SettingsItem> self(this);
        languageSubscription = localization->onLanguageChange.Subscribe([self] {
            if (SettingsItem* item = self.Get())
                item->OnLanguageChange();
        });
    }
    UpdateText();
}

void SettingsItem::OnLanguageChange() { UpdateText(); }

void SettingsItem::UpdateText()
{
    if (Engine::Label* label = text.Get())
        label->SetText(GetLoca(locaKey));
}

std::string SettingsItem::GetLoca(const std::string& key) const
{
    const LocalizationManager* manager = localizationManager.Get();
    return manager ? manager->GetLoca(key) : key;
}

SettingsManager* SettingsItem::GetSettingsManager() const { return settingsManager.Get(); }

Engine::Subscription SettingsItem::SubscribeToKey(std::string settingsKey, std::function<void()> onChange)
{
    SettingsManager* settings = GetSettingsManager();
    // An empty subscription lets callers store the result without checking for a manager.
    if (!settings)
        return {};
    return settings->onChange.Subscribe(
        [settingsKey = std::move(settingsKey), onChange = std::move(onChange)](const std::string& changedKey) {
            // The channel carries the changes of other keys too, so they are filtered out here.
            if (changedKey == settingsKey)
                onChange();
        });
}

void SettingsItem::Reflect(Engine::TypeBuilder<SettingsItem>& type)
{
    type.Field("text", &SettingsItem::text).Field("locaKey", &SettingsItem::locaKey);
}

} // namespace Framework::UI::Popups::Settings
