#pragma once

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

class ResourceClass;

// One goal of an order slot: a number of items of one identity, paid in dream points.
struct MergeQuest {
    std::shared_ptr<const ResourceClass> resourceClass;
    int levelOfResource = 1;
    int requiredAmount = 1;
    int givenDreamPoints = 0;

    static void Reflect(Engine::TypeBuilder<MergeQuest>& type);
};

} // namespace Modules::Game::Merge
