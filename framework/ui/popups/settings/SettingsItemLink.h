#pragma once

#include "framework/ui/popups/settings/SettingsItem.h"

namespace Framework::UI::Popups::Settings {

// A line that opens a web page: the address is the text of locaKeyUrl, so each language can link to
// its own page. The address goes through the engine's browser opener, which opens only web and mail
// addresses.
class SettingsItemLink : public SettingsItem {
public:
    Engine::Ref<Engine::Label> textButton;
    std::string locaKeyButton;
    std::string locaKeyUrl;

    // Bound to the link's button.
    void OpenLink();

    static void Reflect(Engine::TypeBuilder<SettingsItemLink>& type);

    void OnLanguageChange() override;

protected:
    void OnStart() override;
};

} // namespace Framework::UI::Popups::Settings
