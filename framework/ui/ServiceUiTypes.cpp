/*
 * Ties the content names of the loading, legal and login screens, the service popups and the
 * settings entries to their C++ classes, so that content can ask for them by name. One function
 * makes all the registrations. Where a class is registered with Base, the registry learns which
 * component it extends, and lookups by a base type, such as the IsA test in
 * TemplateComponents::ReadRoot, depend on that link.
 */
#include "framework/ui/ServiceUiTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/popups/legal/PopupLegal.h"
#include "framework/ui/popups/quit/QuitConfirmPopup.h"
#include "framework/ui/popups/settings/SettingsItemButton.h"
#include "framework/ui/popups/settings/SettingsItemButtonLanguage.h"
#include "framework/ui/popups/settings/SettingsItemLink.h"
#include "framework/ui/popups/settings/SettingsItemOption.h"
#include "framework/ui/popups/settings/SettingsItemToggle.h"
#include "framework/ui/popups/settings/SettingsListLanguages.h"
#include "framework/ui/popups/settings/SettingsPopup.h"
#include "framework/ui/screens/legal/LegalScreen.h"
#include "framework/ui/screens/loading/LoadingScreen.h"
#include "framework/ui/screens/login/LoginScreen.h"
#include "framework/ui/widgets/TabViewContent.h"

namespace Modules::Framework::UI {

void RegisterServiceUiTypes()
{
    using namespace Engine;
    using ::Framework::UI::Popups::PopupBehaviour;
    namespace Settings = ::Framework::UI::Popups::Settings;

    RegisterComponent<Screens::Loading::LoadingScreen>("LoadingScreen");
    RegisterComponent<Screens::Legal::LegalScreen>("LegalScreen").Base<Screens::ScreenBehaviour>();
    RegisterComponent<Screens::Login::LoginScreen>("LoginScreen").Base<Screens::ScreenBehaviour>();
    // The leading :: is needed: inside Modules::Framework::UI a plain Framework would name
    // Modules::Framework, not the global namespace these popups live in.
    RegisterComponent<::Framework::UI::Popups::Legal::PopupLegal>("PopupLegal").Base<PopupBehaviour>();
    RegisterComponent<::Framework::UI::Popups::Quit::QuitConfirmPopup>("QuitConfirmPopup").Base<PopupBehaviour>();

    RegisterComponent<Settings::SettingsPopup>("SettingsPopup").Base<PopupBehaviour>();
    // Stands ahead of the five item kinds that name it as their base.
    RegisterComponent<Settings::SettingsItem>("SettingsItem");
    RegisterComponent<Settings::SettingsItemButton>("SettingsItemButton").Base<Settings::SettingsItem>();
    RegisterComponent<Settings::SettingsItemButtonLanguage>("SettingsItemButtonLanguage").Base<Settings::SettingsItem>();
    RegisterComponent<Settings::SettingsItemLink>("SettingsItemLink").Base<Settings::SettingsItem>();
    RegisterComponent<Settings::SettingsItemOption>("SettingsItemOption").Base<Settings::SettingsItem>();
    RegisterComponent<Settings::SettingsItemToggle>("SettingsItemToggle").Base<Settings::SettingsItem>();
    // The base, TabViewContent, is registered by RegisterUiToolkitTypes, so content that uses this
    // list relies on both functions having run.
    RegisterComponent<Settings::SettingsListLanguages>("SettingsListLanguages").Base<Widgets::TabView::TabViewContent>();
}

} // namespace Modules::Framework::UI
