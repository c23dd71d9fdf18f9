/*
 * Runs the settings dialog's title and tab choice. At start it finds the managers, subscribes to
 * language changes, writes the title and opens the common tab. Later language changes rewrite only
 * the title here, as the items on the tabs listen for themselves.
 */
#include "framework/ui/popups/settings/SettingsPopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/localization/FrameworkTextKeys.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/widgets/TabView.h"

namespace Framework::UI::Popups::Settings {

constexpr const char* TitleKey = Modules::Framework::Localization::FrameworkTextKeys::SettingsTitle;

void SettingsPopup::OnStart()
{
    PopupBehaviour::OnStart();
    // The lookup has to come before the subscription and UpdateTitle, which both read this
    // reference.
    localizationManager = GetScene().FindFirst<Modules::Framework::Localization::LocalizationManager>();
    settingsManager = GetScene().FindFirst<Modules::Framework::Settings::SettingsManager>();
    if (auto* localization = localizationManager.Get()) {
        // The Ref turns null once the popup is gone, so a late announcement is ignored.
        Engine::Ref<SettingsPopup> self(this);
        languageSubscription = localization->onLanguageChange.Subscribe([self] {
            if (SettingsPopup* popup = self.Get())
                popup->UpdateTitle();
        });
    }
    UpdateTitle();
    ShowTab(TabCommon);
}

void SettingsPopup::UpdateTitle()
{
    if (Engine::Label* title = titleText.Get()) {
        const auto* localization = localizationManager.Get();
        // Without a localization manager the title shows its raw key.
        title->SetText(localization ? localization->GetLoca(TitleKey) : TitleKey);
    }
}

void SettingsPopup::ShowTab(const std::string& tabId)
{
    // The id is passed on unchecked by the popup; without a tab view the call does nothing.
    if (auto* tabs = tabView.Get())
        tabs->ShowTab(tabId);
}

void SettingsPopup::Reflect(Engine::TypeBuilder<SettingsPopup>& type)
{
    // The two manager references are not reflected, since OnStart fills them from the scene.
    type.Field("titleText", &SettingsPopup::titleText)
        .Field("tabView", &SettingsPopup::tabView)
        .Method("ShowTabCommon", &SettingsPopup::ShowTabCommon)
        .Method("ShowTabLanguages", &SettingsPopup::ShowTabLanguages)
        .Method("ShowTab", &SettingsPopup::ShowTab);
}

} // namespace Framework::UI::Popups::Settings
