#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/ui/popups/PopupBehaviour.h"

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
namespace Modules::Framework::UI::Widgets::TabView {
class TabView;
}

namespace Framework::UI::Popups::Settings {

// The settings dialog with its two tabs: "common" (sound, music, the language line, links) and
// "languages" (one option per language). It opens on "common". A language chosen here shows at once.
class SettingsPopup : public PopupBehaviour {
public:
    static constexpr const char* TabCommon = "common";
    static constexpr const char* TabLanguages = "languages";

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Modules::Framework::UI::Widgets::TabView::TabView> tabView;
    Engine::Ref<Modules::Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Modules::Framework::Settings::SettingsManager> settingsManager;

    // Bound to the tab headers and the language line's button.
    void ShowTabCommon() { ShowTab(TabCommon); }
    void ShowTabLanguages() { ShowTab(TabLanguages); }
    void ShowTab(const std::string& tabId);

    static void Reflect(Engine::TypeBuilder<SettingsPopup>& type);

protected:
    void OnStart() override;

private:
    void UpdateTitle();

    Engine::Subscription languageSubscription;
};

} // namespace Framework::UI::Popups::Settings
