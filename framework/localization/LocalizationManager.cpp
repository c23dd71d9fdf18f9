/*
 * Answers text lookups from the collections of the current language and keeps that language in
 * step with the stored setting. The setting is read in OnStart and again when its key changes, and
 * onLanguageChange fires if the result differs.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/localization/data_objects/LocalizationCollection.h"
#include "framework/localization/data_objects/LocalizationItem.h"
#include "framework/settings/SettingsManager.h"

namespace Modules::Framework::Localization {

using DataObjects::LocalizationItem;

std::string LocalizationManager::GetLoca(const std::string& locaKey) const
{
    const LocalizationItem* item = FindLoca(locaKey, language);
    return item ? item->locaValue : locaKey;
}

// Several collections may serve one language; the first in list order that holds the key wins.
// There is no fallback to another language.
const LocalizationItem* LocalizationManager::FindLoca(const std::string& locaKey, Language inLanguage) const
{
    for (const auto& collection : localizationCollections) {
        if (!collection || collection->language != inLanguage)
            continue;
        if (const LocalizationItem* item = collection->Find(locaKey))
            return item;
    }
    return nullptr;
}

void LocalizationManager::OnCreate() { settingsManager = GetScene().FindFirst<Settings::SettingsManager>(); }

// Leaves the language as it was when the setting is absent or its code is unknown: a stored "fr"
// keeps the authored language.
void LocalizationManager::ChooseLanguage()
{
    if (!settingsManager)
        return;
    if (const auto code = settingsManager->GetValue(Settings::SettingsManager::KeyLanguage))
        if (const auto chosen = FindLanguageByCode(*code))
            language = *chosen;
}

void LocalizationManager::OnStart()
{
    ChooseLanguage();
    Settings::SettingsManager* settings = settingsManager.Get();
    if (!settings)
        return;
    // The handler holds a reference instead of a bare this, so it can tell when the manager is
    // gone.
    Engine::Ref<LocalizationManager> self(this);
    settingsSubscription = settings->onChange.Subscribe([self](const std::string& key) {
        LocalizationManager* manager = self.Get();
        if (!manager || key != Settings::SettingsManager::KeyLanguage)
            return;
        const Language before = manager->language;
        manager->ChooseLanguage();
        // Storing the same language again, or an unknown code, leaves the value equal and raises
        // nothing.
        if (manager->language != before)
            manager->onLanguageChange.Invoke();
    });
}

void LocalizationManager::OnDestroy()
{
    settingsSubscription.Reset();
    onLanguageChange.RemoveAllListeners();
}

void LocalizationManager::Reflect(Engine::TypeBuilder<LocalizationManager>& type)
{
    type.Field("language", &LocalizationManager::language)
        .Field("localizationCollections", &LocalizationManager::localizationCollections)
        .Field("onLanguageChange", &LocalizationManager::onLanguageChange);
}

} // namespace Modules::Framework::Localization
