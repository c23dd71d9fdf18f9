#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/widgets/TabViewContent.h"

#include <vector>

namespace Modules::Framework::Localization {
class LocalizationManager;
}

namespace Framework::UI::Popups::Settings {

class SettingsItemToggle;

// The page of the "languages" tab. Its items are authored children that look after themselves.
class SettingsListLanguages : public Modules::Framework::UI::Widgets::TabView::TabViewContent {
public:
    std::vector<Engine::Ref<SettingsItemToggle>> settingsItems; // for authoring; not read
    Engine::Ref<Modules::Framework::Localization::LocalizationManager> localizationManager;

    static void Reflect(Engine::TypeBuilder<SettingsListLanguages>& type);

protected:
    void OnStart() override;
};

} // namespace Framework::UI::Popups::Settings
