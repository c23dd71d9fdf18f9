#pragma once

#include <nlohmann/json_fwd.hpp>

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

    // {"resourceId": 3, "amount": 12}. A member that is not a 32-bit integer fails the read.
    friend void to_json(nlohmann::ordered_json& json, const ResourceQuantity& quantity);
    friend void from_json(const nlohmann::ordered_json& json, ResourceQuantity& quantity);
};

} // namespace Modules::Framework::Resources::DataObjects
