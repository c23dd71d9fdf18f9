/*
 * Exposes the list that the class inherits from IdList as the field "items".
 */
#include "framework/resources/data_objects/ResourceDefinitions.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Resources::DataObjects {

void ResourceDefinitions::Reflect(Engine::TypeBuilder<ResourceDefinitions>& type)
{
    type.Field("items", &ResourceDefinitions::items);
}

} // namespace Modules::Framework::Resources::DataObjects
