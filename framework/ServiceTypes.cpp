#include "framework/ServiceTypes.h"

#include "framework/analytics/AnalyticsTypes.h"
#include "framework/audio/AudioTypes.h"
#include "framework/currency/CurrencyTypes.h"
#include "framework/legal/LegalTypes.h"
#include "framework/localization/LocalizationTypes.h"
#include "framework/notifications/NotificationTypes.h"
#include "framework/resources/ResourceTypes.h"
#include "framework/settings/SettingsTypes.h"
#include "framework/ui/popups/settings/SettingsPopupTypes.h"
#include "framework/ui/screens/loading/LoadingScreenTypes.h"

namespace Modules::Framework {

void RegisterServiceTypes()
{
    Currency::RegisterCurrencyTypes();
    Resources::RegisterResourceTypes();
    Settings::RegisterSettingsTypes();
    Localization::RegisterLocalizationTypes();
    Audio::RegisterAudioTypes();
    Legal::RegisterLegalTypes();
    Notifications::RegisterNotificationTypes();
    Analytics::RegisterAnalyticsTypes();
    UI::Screens::Loading::RegisterLoadingScreenTypes();
    ::Framework::UI::Popups::Settings::RegisterSettingsPopupTypes();
}

} // namespace Modules::Framework
