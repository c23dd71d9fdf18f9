#pragma once

#include "engine/content/Asset.h"
#include "framework/resources/data_objects/ResourceDefinition.h"
#include "framework/utilities/IdList.h"

namespace Modules::Framework::Resources::DataObjects {

// The authored list of resources; FindById answers the first definition with the id, or null.
class ResourceDefinitions : public Engine::Asset, public Utilities::IdList<ResourceDefinition> {
public:
    static void Reflect(Engine::TypeBuilder<ResourceDefinitions>& type);
};

} // namespace Modules::Framework::Resources::DataObjects
