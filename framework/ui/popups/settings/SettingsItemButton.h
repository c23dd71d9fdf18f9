#pragma once

#include "engine/events/Event.h"
#include "framework/ui/popups/settings/SettingsItem.h"

namespace Modules::Framework::UI::Widgets::StateButton {
class StateButton;
}

namespace Framework::UI::Popups::Settings {

// A plain button line; its clicks are relayed to its own onClick for authored wiring.
class SettingsItemButton : public SettingsItem {
public:
    Engine::Ref<Modules::Framework::UI::Widgets::StateButton::StateButton> button;
    std::string locaKeyButton;
    Engine::Event<> onClick;

    static void Reflect(Engine::TypeBuilder<SettingsItemButton>& type);

    void OnLanguageChange() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Subscription relaySubscription;
};

} // namespace Framework::UI::Popups::Settings
