/*
 * Binds the six authored fields of a currency to their reflection names. No range is checked here,
 * so a default above the cap is not caught at this point.
 */
#include "framework/currency/data_objects/CurrencyDefinition.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyDefinition::Reflect(Engine::TypeBuilder<CurrencyDefinition>& type)
{
    type.Field("currencyId", &CurrencyDefinition::currencyId)
        .Field("name", &CurrencyDefinition::name)
        .Field("code", &CurrencyDefinition::code)
        .Field("icon", &CurrencyDefinition::icon)
        .Field("defaultAmount", &CurrencyDefinition::defaultAmount)
        .Field("maxAmount", &CurrencyDefinition::maxAmount);
}

} // namespace Modules::Framework::Currency::DataObjects
