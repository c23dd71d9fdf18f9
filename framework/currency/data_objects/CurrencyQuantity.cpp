/*
 * Describes a currency amount twice, once for reflection and once for JSON, with the same two
 * member names in both. The two are written separately, so a new field has to be added to each.
 */
#include "framework/currency/data_objects/CurrencyQuantity.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/utilities/JsonFields.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyQuantity::Reflect(Engine::TypeBuilder<CurrencyQuantity>& type)
{
    type.Field("currencyId", &CurrencyQuantity::currencyId).Field("amount", &CurrencyQuantity::amount);
}

void to_json(nlohmann::ordered_json& json, const CurrencyQuantity& quantity)
{
    json = nlohmann::ordered_json{ { "currencyId", quantity.currencyId }, { "amount", quantity.amount } };
}

void from_json(const nlohmann::ordered_json& json, CurrencyQuantity& quantity)
{
    // Checked first, so an array or a bare number is refused before any member is read.
    if (!json.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "a currency quantity must be an object", nullptr);
    Utilities::ReadInt32(json, "currencyId", quantity.currencyId);
    Utilities::ReadInt32(json, "amount", quantity.amount);
}

} // namespace Modules::Framework::Currency::DataObjects
