/*
 * Binds both fields for authored content; the stored JSON form comes separately from LB_RECORD in
 * the header.
 */
#include "framework/resources/data_objects/ResourceQuantity.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Resources::DataObjects {

void ResourceQuantity::Reflect(Engine::TypeBuilder<ResourceQuantity>& type)
{
    type.Field("resourceId", &ResourceQuantity::resourceId).Field("amount", &ResourceQuantity::amount);
}

} // namespace Modules::Framework::Resources::DataObjects
