#pragma once

#include "engine/json/Records.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

// The saved content of one board tile. An empty resourceName is an empty tile.
struct ResourceDataObject {
    std::string resourceName;
    int level = 0;
    bool isShadowed = false;
    int sourceLifeTime = -1;    // generators: products it may still make; -1 = not set yet
    int resourcesInHold = 0;    // generators: products waiting in it
    int sourceStorageCount = 0; // generators: hold count when production started; never read back

    // The empty tile record.
    ResourceDataObject() = default;
    ResourceDataObject(std::string resourceName, int level, bool isShadowed)
        : resourceName(std::move(resourceName)), level(level), isShadowed(isShadowed)
    {
    }

    // The authored form (starter layouts) reads the same members.
    static void Reflect(Engine::TypeBuilder<ResourceDataObject>& type);

    bool IsEmpty() const { return resourceName.empty(); }
    friend bool operator==(const ResourceDataObject&, const ResourceDataObject&) = default;

    LB_RECORD(ResourceDataObject, resourceName, level, isShadowed, sourceLifeTime, resourcesInHold, sourceStorageCount)
};

} // namespace Modules::Game::Merge
