/*
 * Connects the collection to reflection and JSON through its inherited items list. The JSON work
 * is left to the shared WriteItems and ReadItems helpers, so the entry format itself comes from
 * CurrencyQuantity's own conversions.
 */
#include "framework/currency/data_objects/CurrencyQuantityCollection.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/utilities/JsonFields.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyQuantityCollection::Reflect(Engine::TypeBuilder<CurrencyQuantityCollection>& type)
{
    type.Field("items", &CurrencyQuantityCollection::items);
}

void to_json(nlohmann::ordered_json& json, const CurrencyQuantityCollection& collection)
{
    Utilities::WriteItems(json, collection.items);
}

void from_json(const nlohmann::ordered_json& json, CurrencyQuantityCollection& collection)
{
    Utilities::ReadItems(json, collection.items);
}

} // namespace Modules::Framework::Currency::DataObjects
