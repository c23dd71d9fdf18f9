#pragma once

#include "framework/resources/data_objects/ResourceQuantity.h"
#include "framework/utilities/IdList.h"

#include <nlohmann/json_fwd.hpp>

namespace Modules::Framework::Resources::DataObjects {

// One total per resource, stored under "resource_state". Add ignores an entry whose resource is
// already present.
class ResourceQuantityCollection : public Utilities::IdList<ResourceQuantity> {
public:
    static void Reflect(Engine::TypeBuilder<ResourceQuantityCollection>& type);

    friend void to_json(nlohmann::ordered_json& json, const ResourceQuantityCollection& collection);
    friend void from_json(const nlohmann::ordered_json& json, ResourceQuantityCollection& collection);
};

} // namespace Modules::Framework::Resources::DataObjects
