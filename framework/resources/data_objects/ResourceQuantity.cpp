/*
 * Gives a resource amount two forms with the same member names: reflected fields and JSON.
 */
#include "framework/resources/data_objects/ResourceQuantity.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/utilities/JsonFields.h"

namespace Modules::Framework::Resources::DataObjects {

void ResourceQuantity::Reflect(Engine::TypeBuilder<ResourceQuantity>& type)
{
    type.Field("resourceId", &ResourceQuantity::resourceId).Field("amount", &ResourceQuantity::amount);
}

void to_json(nlohmann::ordered_json& json, const ResourceQuantity& quantity)
{
    // An ordered_json keeps the order of insertion, so resourceId is written before amount.
    json = nlohmann::ordered_json{ { "resourceId", quantity.resourceId }, { "amount", quantity.amount } };
}

void from_json(const nlohmann::ordered_json& json, ResourceQuantity& quantity)
{
    // A value such as 5 or [] is refused here with the library's own exception type, so a handler
    // for nlohmann exceptions catches it too.
    if (!json.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "a resource quantity must be an object", nullptr);
    Utilities::ReadInt32(json, "resourceId", quantity.resourceId);
    Utilities::ReadInt32(json, "amount", quantity.amount);
}

} // namespace Modules::Framework::Resources::DataObjects
