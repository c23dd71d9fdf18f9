/*
 * Exposes the inherited items list to content under the same name that the stored record uses.
 */
#include "framework/resources/data_objects/ResourceQuantityCollection.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Resources::DataObjects {

void ResourceQuantityCollection::Reflect(Engine::TypeBuilder<ResourceQuantityCollection>& type)
{
    type.Field("items", &ResourceQuantityCollection::items);
}

} // namespace Modules::Framework::Resources::DataObjects
