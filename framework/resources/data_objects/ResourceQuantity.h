#pragma once

#include "engine/json/Records.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Resources::DataObjects {

// An amount of one resource.
struct ResourceQuantity {
    int resourceId = 0;
    int amount = 0;

    int GetId() const { return resourceId; }
    bool operator==(const ResourceQuantity&) const = default;

    static void Reflect(Engine::TypeBuilder<ResourceQuantity>& type);

    // {"resourceId": 3, "amount": 12}; stored in the ledger's record.
    LB_RECORD(ResourceQuantity, resourceId, amount)
};

} // namespace Modules::Framework::Resources::DataObjects
