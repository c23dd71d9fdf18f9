#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Modules::Framework::Settings {
class SettingsManager;
}

namespace Framework::UI::Popups::Settings {

// An item's listener on the settings manager's change channel, for one key, kept from OnEnable to
// OnDisable. It remembers the manager it subscribed to, so the listener leaves that manager even if
// another one is found later, and a destroyed manager is simply forgotten.
class SettingsKeyListener {
public:
    SettingsKeyListener() = default;
    ~SettingsKeyListener() { Unsubscribe(); }
    SettingsKeyListener(const SettingsKeyListener&) = delete;
    SettingsKeyListener& operator=(const SettingsKeyListener&) = delete;

    // Calls onChange whenever the manager announces a change of settingsKey.
    void Subscribe(Modules::Framework::Settings::SettingsManager* manager, std::string settingsKey,
                   std::function<void()> onChange);
    void Unsubscribe();

private:
    Engine::Ref<Modules::Framework::Settings::SettingsManager> manager;
    int listenerId = 0;
};

} // namespace Framework::UI::Popups::Settings
