/*
 * Binds the authored fields of a resource to their content names. A negative defaultAmount breaks
 * its rule, while maxAmount carries no rule because 0 and below are meaningful there: they stand
 * for no authored bound.
 */
#include "framework/resources/data_objects/ResourceDefinition.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldRules.h"

namespace Modules::Framework::Resources::DataObjects {

void ResourceDefinition::Reflect(Engine::TypeBuilder<ResourceDefinition>& type)
{
    type.Field("resourceId", &ResourceDefinition::resourceId)
        .Field("name", &ResourceDefinition::name)
        .Field("code", &ResourceDefinition::code)
        .Field("prefab", &ResourceDefinition::prefab)
        .Field("defaultAmount", &ResourceDefinition::defaultAmount, Engine::Rules::NonNegative<int>("an amount of 0 or more"))
        .Field("maxAmount", &ResourceDefinition::maxAmount);
}

} // namespace Modules::Framework::Resources::DataObjects
