/*
 * Holds at most one filtered listener on a settings manager, remembering manager and id so that it
 * can be removed again.
 */
#include "framework/ui/popups/settings/SettingsKeyListener.h"

#include "framework/settings/SettingsManager.h"

namespace Framework::UI::Popups::Settings {

void SettingsKeyListener::Subscribe(Modules::Framework::Settings::SettingsManager* settings, std::string settingsKey,
                                    std::function<void()> onChange)
{
    // Drops the earlier listener first; with a null manager the object then simply stays
    // unsubscribed.
    Unsubscribe();
    if (!settings)
        return;
    manager = settings;
    // The closure owns its key, so a later change to the item's settingsKey has no effect until
    // the next Subscribe.
    listenerId = settings->onChange.AddListener(
        [settingsKey = std::move(settingsKey), onChange = std::move(onChange)](const std::string& changedKey) {
            if (changedKey == settingsKey)
                onChange();
        });
}

void SettingsKeyListener::Unsubscribe()
{
    if (auto* settings = manager.Get(); settings && listenerId != 0)
        settings->onChange.RemoveListener(listenerId);
    manager.Reset();
    listenerId = 0;
}

} // namespace Framework::UI::Popups::Settings
