/*
 * Gathers nine service areas behind a single registration call. Nothing is registered here
 * directly: control goes to each area's own function in a fixed order, currencies first and the
 * service UI last. A new area takes effect here only once its call is added.
 */
#include "framework/ServiceTypes.h"

#include "framework/analytics/AnalyticsTypes.h"
#include "framework/audio/AudioTypes.h"
#include "framework/currency/CurrencyTypes.h"
#include "framework/legal/LegalTypes.h"
#include "framework/localization/LocalizationTypes.h"
#include "framework/notifications/NotificationTypes.h"
#include "framework/resources/ResourceTypes.h"
#include "framework/settings/SettingsTypes.h"
#include "framework/ui/ServiceUiTypes.h"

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
    UI::RegisterServiceUiTypes();
}

} // namespace Modules::Framework
