#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::Settings {
class SettingsManager;
}

namespace Framework::UI::Popups::Settings {

// One line of the settings popup: a label with its text, and (in the derived items) a control that
// reads and writes one setting through the settings manager. On its first frame the item fills its
// label and then refreshes its control.
class SettingsItem : public Engine::Component {
public:
    Engine::Ref<Engine::Label> text;
    std::string locaKey;
    Engine::Ref<Modules::Framework::Localization::LocalizationManager> localizationManager;

    virtual void UpdateText();
    // Every text of the item again, after the player chose another language.
    virtual void OnLanguageChange();

    static void Reflect(Engine::TypeBuilder<SettingsItem>& type);

protected:
    // The managers are looked up here, as a control may read its setting when it is first enabled.
    void OnCreate() override;
    void OnStart() override;

    // The text of a key, or the key itself without a localization manager.
    std::string GetLoca(const std::string& key) const;
    // The settings manager of the scene (null without one).
    Modules::Framework::Settings::SettingsManager* GetSettingsManager() const;
    // Calls onChange whenever the settings manager announces a change of settingsKey, for as long as
    // the returned subscription is held; without a manager it listens to nothing.
    Engine::Subscription SubscribeToKey(std::string settingsKey, std::function<void()> onChange);

private:
    Engine::Ref<Modules::Framework::Settings::SettingsManager> settingsManager;
    Engine::Subscription languageSubscription;
};

} // namespace Framework::UI::Popups::Settings
