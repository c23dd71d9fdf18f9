#pragma once

#include <memory>
#include <string>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Resources::DataObjects {

// One kind of generic resource as authored, with the same rules as a currency.
struct ResourceDefinition {
    int resourceId = 0;
    std::string name;
    std::string code;
    std::shared_ptr<const Engine::Prefab> prefab; // how the resource looks where it is shown
    int defaultAmount = 0;
    // Upper bound of the total; 0 or less means no bound but the largest 32-bit signed integer.
    int maxAmount = 0;

    int GetId() const { return resourceId; }

    static void Reflect(Engine::TypeBuilder<ResourceDefinition>& type);
};

} // namespace Modules::Framework::Resources::DataObjects
