#pragma once

#include "engine/content/Asset.h"
#include "game/merge/ResourceDataObject.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

// The board a new player starts with: one entry per tile index; an entry with an empty resourceName
// leaves its tile empty. Only the name, level, shadowed flag, lifetime and hold of an entry are used.
class MergeTileMapData : public Engine::Asset {
public:
    std::vector<ResourceDataObject> instantiatedResources;

    static void Reflect(Engine::TypeBuilder<MergeTileMapData>& type);
};

} // namespace Modules::Game::Merge
