/*
 * Exposes the currency and its amount to reflection, apart from the stored form that LB_RECORD
 * defines.
 */
#include "framework/currency/data_objects/CurrencyQuantity.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyQuantity::Reflect(Engine::TypeBuilder<CurrencyQuantity>& type)
{
    type.Field("currencyId", &CurrencyQuantity::currencyId).Field("amount", &CurrencyQuantity::amount);
}

} // namespace Modules::Framework::Currency::DataObjects
