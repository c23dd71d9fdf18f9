#pragma once

#include "framework/resources/data_objects/ResourceQuantity.h"
#include "framework/utilities/IdList.h"

namespace Modules::Framework::Resources::DataObjects {

// One total per resource, stored under "resource_state". Add ignores an entry whose resource is
// already present.
class ResourceQuantityCollection : public Utilities::IdList<ResourceQuantity> {
public:
    static void Reflect(Engine::TypeBuilder<ResourceQuantityCollection>& type);

    // {"items": [...]}, entries in collection order.
    LB_RECORD(ResourceQuantityCollection, items)
};

} // namespace Modules::Framework::Resources::DataObjects
