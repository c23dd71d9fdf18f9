/*
 * Binds the list of resource totals for reflection and converts it to and from JSON. Both
 * conversions work on the inherited items through shared helpers, and ResourceManager uses them to
 * save and load its totals.
 */
#include "framework/resources/data_objects/ResourceQuantityCollection.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/utilities/JsonFields.h"

namespace Modules::Framework::Resources::DataObjects {

void ResourceQuantityCollection::Reflect(Engine::TypeBuilder<ResourceQuantityCollection>& type)
{
    type.Field("items", &ResourceQuantityCollection::items);
}

void to_json(nlohmann::ordered_json& json, const ResourceQuantityCollection& collection)
{
    Utilities::WriteItems(json, collection.items);
}

void from_json(const nlohmann::ordered_json& json, ResourceQuantityCollection& collection)
{
    Utilities::ReadItems(json, collection.items);
}

} // namespace Modules::Framework::Resources::DataObjects
