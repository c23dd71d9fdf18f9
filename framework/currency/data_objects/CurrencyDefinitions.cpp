/*
 * Exposes the inherited items list to reflection, so the whole currency list is one field.
 */
#include "framework/currency/data_objects/CurrencyDefinitions.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Currency::DataObjects {

void CurrencyDefinitions::Reflect(Engine::TypeBuilder<CurrencyDefinitions>& type)
{
    type.Field("items", &CurrencyDefinitions::items);
}

} // namespace Modules::Framework::Currency::DataObjects
