#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/localization/Language.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Settings {
class SettingsManager;
}

namespace Modules::Framework::Localization {

namespace DataObjects {
class LocalizationCollection;
struct LocalizationItem;
} // namespace DataObjects

// Every text the player reads, looked up by key in the current language. The language is settled on
// the manager's first frame from the stored "settings_language" (the device's language is not
// consulted). When the player picks another language the manager switches at once and raises
// onLanguageChange, so every listening label shows the new language in the same frame.
// The manager's first frame runs before the labels' first frames (see its execution order).
class LocalizationManager : public Engine::Component {
public:
    Engine::Ref<Settings::SettingsManager> settingsManager;
    Language language = Language::English;
    std::vector<std::shared_ptr<const DataObjects::LocalizationCollection>> localizationCollections;
    // Makes listening labels refresh; raised when the stored language changes to another one.
    Engine::Event<> onLanguageChange;

    // The text of the key in the current language, or the key itself when there is none.
    std::string GetLoca(const std::string& locaKey) const;
    // The item behind GetLoca, in any language: the collections of that language in list order, first
    // match; null when none has the key. There is no fallback to another language.
    const DataObjects::LocalizationItem* FindLoca(const std::string& locaKey, Language inLanguage) const;

    // Reads the stored language; an unknown or missing code keeps the current language.
    void ChooseLanguage();

    static void Reflect(Engine::TypeBuilder<LocalizationManager>& type);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Subscription settingsSubscription;
};

} // namespace Modules::Framework::Localization
