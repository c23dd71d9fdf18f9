#pragma once

#include "engine/events/Event.h"
#include "framework/ui/popups/settings/SettingsItem.h"

namespace Modules::Framework::UI::Widgets::StateButton {
class StateButton;
}

namespace Framework::UI::Popups::Settings {

// The language line of the common tab: its label names the stored language (the key locaKeyLanguage
// with "{languageId}" replaced by the stored code, "language_de" for "de"), and its button, wired in
// content, opens the languages tab. Clicks are relayed to its own onClick.
class SettingsItemButtonLanguage : public SettingsItem {
public:
    Engine::Ref<Modules::Framework::UI::Widgets::StateButton::StateButton> button;
    std::string locaKeyButton;
    std::string settingsKey;
    std::string locaKeyLanguage;
    Engine::Event<> onClick;

    void UpdateText() override;

    static void Reflect(Engine::TypeBuilder<SettingsItemButtonLanguage>& type);

    void OnLanguageChange() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Subscription settingsSubscription;
    Engine::Subscription relaySubscription;
};

} // namespace Framework::UI::Popups::Settings
