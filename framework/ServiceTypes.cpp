#include "framework/ServiceTypes.h"

#include "framework/currency/CurrencyTypes.h"
#include "framework/legal/LegalTypes.h"
#include "framework/localization/LocalizationTypes.h"
#include "framework/notifications/NotificationTypes.h"
#include "framework/resources/ResourceTypes.h"
#include "framework/settings/SettingsTypes.h"

namespace Modules::Framework {

void RegisterServiceTypes()
{
    Currency::RegisterCurrencyTypes();
    Resources::RegisterResourceTypes();
    Settings::RegisterSettingsTypes();
    Localization::RegisterLocalizationTypes();
    Legal::RegisterLegalTypes();
    Notifications::RegisterNotificationTypes();
}

} // namespace Modules::Framework
