#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"

#include <glm/glm.hpp>

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

class MergeGameManager;
class Resource;
class Tile;

// Which item lies on which tile, which tiles are free, and which items exist of each identity. Every
// tile is at all times exactly one of: free (in freeTileIndexes), holding an item, awaited by a move
// (not active), or the origin of an item being dragged.
class TileManager : public Engine::Component {
public:
    using ResourceList = std::vector<Engine::Ref<Resource>>;

    std::vector<Engine::Ref<Tile>> tiles; // authored; element i has index i

    int GetTileCount() const { return static_cast<int>(tiles.size()); }
    // Null for an index the board does not have.
    Tile* FindTile(int index) const;
    const std::vector<int>& GetFreeTileIndexes() const { return freeTileIndexes; }
    bool IsFree(int index) const;
    // Makes the tile free unless an item lies on it or a move heads into it.
    void AddFreeTile(int index);
    void RemoveFreeTile(int index);
    // Empties the tile's record, unless an item lies on the tile now (it came after the one that left).
    void ClearTileRecord(int index);

    // Non-shadowed items by identity, each list in order of creation. A key stays once made.
    const ResourceList* FindResources(const ResourceData& identity) const;
    ResourceList& GetOrAddResources(const ResourceData& identity);
    void RemoveFromSorted(const Resource& resource);
    const std::unordered_map<ResourceData, ResourceList, ResourceDataHash>& GetResourcesSorted() const
    {
        return resourcesSorted;
    }

    // The free tile nearest to the point in the plane; an earlier free tile wins a tie. Tiles in the
    // exclusion list are skipped. Null when there is none.
    Tile* SearchForClosestFreeTile(const glm::vec3& startingPos, std::span<Tile* const> tilesToExclude = {}) const;

    // Starts a move of an item to a tile: a drag when isFromTile, else an item entering the board.
    // The action runs when the move has arrived.
    void MoveResourceToTile(Resource& resource, Tile& tileToMoveTo, bool isFromTile, std::function<void()> action);

    // Every tile active, free and holding nothing, the identity index empty: the board before a load.
    void ResetTiles();
    // The board whose record the tiles write; it hands itself over when it finds its parts.
    void AttachBoard(MergeGameManager& board);

    static void Reflect(Engine::TypeBuilder<TileManager>& type);

protected:
    void OnCreate() override;

private:
    void FinalizePlacementNonDelayed(int tileIndex, int originalTileIndex, Resource& movedResource,
                                     const ResourceData& newItemToReplaceWith);
    void FinalizePlacement(int tileIndex, int originalTileIndex, Engine::Ref<Resource> movedResource,
                           const ResourceData& newItemToReplaceWith, Engine::Ref<Resource> itemOnTile,
                           const std::function<void()>& executeOnCompletion);
    void WriteTileRecord(int tileIndex, const Resource& resource);
    MergeGameManager* FindManager() const;

    std::vector<int> freeTileIndexes; // in the order they became free
    std::unordered_map<ResourceData, ResourceList, ResourceDataHash> resourcesSorted;
    Engine::Ref<MergeGameManager> mergeManager;
};

} // namespace Modules::Game::Merge
