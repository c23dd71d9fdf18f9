#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

class Resource;

// One tile of the board. `index` is its place in TileManager::tiles and in the board record.
class Tile : public Engine::Component {
public:
    int index = 0;
    // False from the start of a non-merging move into the tile until that move arrives.
    bool isActive = true;

    Resource* GetResourceHeld() const { return resourceHeldBackup.Get(); }
    // Null clears the tile; an item is stored only when it belongs to this tile (its holderTileIndex
    // is this tile's index), otherwise the write is ignored.
    void SetResourceHeld(Resource* resource);

    static void Reflect(Engine::TypeBuilder<Tile>& type);

private:
    Engine::Ref<Resource> resourceHeldBackup;
};

} // namespace Modules::Game::Merge
