/*
 * Exposes the inherited list to reflection as "items", the same name that the stored record uses.
 */
#include "framework/currency/data_objects/CurrencyQuantityCollection.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyQuantityCollection::Reflect(Engine::TypeBuilder<CurrencyQuantityCollection>& type)
{
    type.Field("items", &CurrencyQuantityCollection::items);
}

} // namespace Modules::Framework::Currency::DataObjects
