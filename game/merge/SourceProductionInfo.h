#pragma once

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

class ResourceClass;

// One possible product of a generator tier: an item of another class at a fixed level.
struct SourceProductionInfo {
    std::shared_ptr<const ResourceClass> producedResource;
    int producedResourceLevel = 1; // 1-based

    static void Reflect(Engine::TypeBuilder<SourceProductionInfo>& type);
};

} // namespace Modules::Game::Merge
