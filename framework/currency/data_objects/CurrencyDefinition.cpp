/*
 * Describes a currency's authored fields to reflection and attaches the one rule on their values.
 */
#include "framework/currency/data_objects/CurrencyDefinition.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldRules.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyDefinition::Reflect(Engine::TypeBuilder<CurrencyDefinition>& type)
{
    // Only defaultAmount must be 0 or more; maxAmount has no such rule because 0 and below mean
    // that there is no cap.
    type.Field("currencyId", &CurrencyDefinition::currencyId)
        .Field("name", &CurrencyDefinition::name)
        .Field("code", &CurrencyDefinition::code)
        .Field("icon", &CurrencyDefinition::icon)
        .Field("defaultAmount", &CurrencyDefinition::defaultAmount, Engine::Rules::NonNegative<int>("an amount of 0 or more"))
        .Field("maxAmount", &CurrencyDefinition::maxAmount);
}

} // namespace Modules::Framework::Currency::DataObjects
