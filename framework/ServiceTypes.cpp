#include "framework/ServiceTypes.h"

#include "framework/currency/CurrencyTypes.h"
#include "framework/resources/ResourceTypes.h"

namespace Modules::Framework {

void RegisterServiceTypes()
{
    Currency::RegisterCurrencyTypes();
    Resources::RegisterResourceTypes();
}

} // namespace Modules::Framework
