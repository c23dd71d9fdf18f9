#include "framework/ServiceTypes.h"

#include "framework/currency/CurrencyTypes.h"
#include "framework/localization/LocalizationTypes.h"
#include "framework/resources/ResourceTypes.h"
#include "framework/settings/SettingsTypes.h"

namespace Modules::Framework {

void RegisterServiceTypes()
{
    Currency::RegisterCurrencyTypes();
    Resources::RegisterResourceTypes();
    Settings::RegisterSettingsTypes();
    Localization::RegisterLocalizationTypes();
}

} // namespace Modules::Framework
