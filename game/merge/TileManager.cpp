#include "game/merge/TileManager.h"

#include "engine/audio/Audio.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Tile.h"

#include <algorithm>

namespace Modules::Game::Merge {

void TileManager::OnCreate()
{
    freeTileIndexes.clear();
    for (int i = 0; i < GetTileCount(); ++i)
        freeTileIndexes.push_back(i);
}

void TileManager::AttachBoard(MergeGameManager& board) { mergeManager = &board; }

MergeGameManager* TileManager::FindManager() const { return mergeManager.Get(); }

Tile* TileManager::FindTile(int index) const
{
    if (index < 0 || index >= GetTileCount())
        return nullptr;
    return tiles[static_cast<size_t>(index)].Get();
}

bool TileManager::IsFree(int index) const
{
    return std::find(freeTileIndexes.begin(), freeTileIndexes.end(), index) != freeTileIndexes.end();
}

void TileManager::AddFreeTile(int index)
{
    // A tile that an item lies on or heads into is not free, whoever lets go of it: an item that
    // left it long ago (dropped into the trash can, say) may hand it back after another took it.
    Tile* tile = FindTile(index);
    if (tile && !IsFree(index) && !tile->GetResourceHeld() && tile->isActive)
        freeTileIndexes.push_back(index);
}

void TileManager::ClearTileRecord(int index)
{
    MergeGameManager* manager = FindManager();
    if (!manager || index < 0 || index >= MergeGameState::TileCount)
        return;
    // Only the record of a tile that nothing lies on any more: an item may have landed on the tile
    // since the one that is leaving left it, and its record must stay.
    if (const Tile* tile = FindTile(index); tile && tile->GetResourceHeld())
        return;
    manager->GetBoardRecord().ClearTile(index);
}

// Erasing keeps the order of the rest, which decides ties in SearchForClosestFreeTile.
void TileManager::RemoveFreeTile(int index)
{
    auto it = std::find(freeTileIndexes.begin(), freeTileIndexes.end(), index);
    if (it != freeTileIndexes.end())
        freeTileIndexes.erase(it);
}

const TileManager::ResourceList* TileManager::FindResources(const ResourceData& identity) const
{
    auto it = resourcesSorted.find(identity);
    return it == resourcesSorted.end() ? nullptr : &it->second;
}

TileManager::ResourceList& TileManager::GetOrAddResources(const ResourceData& identity)
{
    return resourcesSorted[identity];
}

// Looks the list up by the item's present identity, so call it before that identity changes. The
// emptied list stays in the map.
void TileManager::RemoveFromSorted(const Resource& resource)
{
    auto it = resourcesSorted.find(resource.GetResourceData());
    if (it == resourcesSorted.end())
        return;
    std::erase_if(it->second, [&](const Engine::Ref<Resource>& entry) { return entry.Get() == &resource; });
}

Tile* TileManager::SearchForClosestFreeTile(const glm::vec3& startingPos, std::span<Tile* const> tilesToExclude) const
{
    Tile* best = nullptr;
    float bestDistance = 0.0f;
    for (int index : freeTileIndexes) {
        Tile* tile = FindTile(index);
        if (!tile || std::find(tilesToExclude.begin(), tilesToExclude.end(), tile) != tilesToExclude.end())
            continue;
        const glm::vec3 position = tile->GetTransform().GetPosition();
        const glm::vec2 delta(position.x - startingPos.x, position.y - startingPos.y);
        // The squared distance is enough for comparing: offsets (3, 4) give 25 and beat (0, 6)
        // with 36.
        const float distance = glm::dot(delta, delta);
        if (!best || distance < bestDistance) {
            best = tile;
            bestDistance = distance;
        }
    }
    return best;
}

void TileManager::MoveResourceToTile(Resource& resource, Tile& tileToMoveTo, bool isFromTile,
                                     std::function<void()> action)
{
    Tile* target = &tileToMoveTo;
    Resource* occupant = target->GetResourceHeld();
    if (occupant == &resource)
        occupant = nullptr;
    // A tile another move is heading into takes no drop; nor does a shadowed item that cannot merge
    // with the dropped one (it is never pushed aside), nor an item that is itself on the move (flying
    // into an order, shrinking away). The item goes back to its own tile instead, and its arrival
    // still does what the drop's would have (the trash can hides, the draw order comes down).
    const bool blocked = !target->isActive || (occupant && !occupant->IsSettled()) ||
                         (occupant && occupant->isShadowed && !resource.IsMergeable(*occupant));
    if (blocked && isFromTile) {
        Tile* home = FindTile(resource.holderTileIndex);
        if (!home)
            return;
        target = home;
        isFromTile = false;
        occupant = target->GetResourceHeld() == &resource ? nullptr : target->GetResourceHeld();
    }

    const int origin = resource.holderTileIndex;
    ResourceData mergeResult(false);
    if (isFromTile)
        AddFreeTile(origin);

    if (occupant) {
        if (resource.IsMergeable(*occupant)) {
            mergeResult = ResourceData(resource.resourceClass, resource.level + 1, true);
        } else {
            // Push the occupant aside: to the origin only when it is the one free tile (a swap),
            // otherwise to the free tile nearest the target.
            Tile* originTile = FindTile(origin);
            std::vector<Tile*> exclude;
            if (freeTileIndexes.size() >= 2 && originTile)
                exclude.push_back(originTile);
            if (Tile* freeTile = SearchForClosestFreeTile(target->GetTransform().GetPosition(), exclude))
                MoveResourceToTile(*occupant, *freeTile, true, {});
        }
    }

    const int originPassed = isFromTile ? origin : -1;
    if (!mergeResult.isValid) {
        RemoveFreeTile(target->index);
        resource.holderTileIndex = target->index;
        target->SetResourceHeld(&resource);
    }
    // A merge protects its target too: until the merge has settled no other item may be dropped on
    // the partner, and the partner cannot be picked up.
    target->isActive = false;

    const glm::vec3 destination = target->GetTransform().GetPosition();
    const double seconds = 3.0 * BoardSpace::ViewportDistance(resource.GetTransform().GetPosition(), destination);
    const int targetIndex = target->index;
    Engine::Ref<Resource> moved(&resource);
    Engine::Ref<Resource> itemOnTile(occupant);
    // The item's own routine runs the glide: the tile manager may be gone when it arrives.
    Engine::Ref<TileManager> self(this);
    resource.GlideTo(glm::vec3(destination.x, destination.y, 0.0f), seconds,
                     [self, targetIndex, originPassed, moved, mergeResult, itemOnTile, action = std::move(action)] {
                         if (TileManager* tiles = self.Get())
                             tiles->FinalizePlacement(targetIndex, originPassed, moved, mergeResult, itemOnTile, action);
                     });
    FinalizePlacementNonDelayed(targetIndex, originPassed, resource, mergeResult);
}

void TileManager::WriteTileRecord(int tileIndex, const Resource& resource)
{
    MergeGameManager* manager = FindManager();
    if (!manager || tileIndex < 0 || tileIndex >= MergeGameState::TileCount)
        return;
    // The generator's storage count at its start stays as it was.
    ResourceDataObject entry = manager->GetRecord().resourceDataObjects[static_cast<size_t>(tileIndex)];
    entry.resourceName = resource.resourceClass ? resource.resourceClass->name : std::string();
    entry.level = resource.level;
    entry.isShadowed = resource.isShadowed;
    entry.sourceLifeTime = resource.sourceLifeTime;
    entry.resourcesInHold = resource.GetResourcesInHold();
    manager->GetBoardRecord().WriteTile(tileIndex, entry);
}

void TileManager::FinalizePlacementNonDelayed(int tileIndex, int originalTileIndex, Resource& movedResource,
                                              const ResourceData& newItemToReplaceWith)
{
    if (tileIndex == originalTileIndex || newItemToReplaceWith.isValid)
        return;
    if (Tile* tile = FindTile(tileIndex)) {
        movedResource.holderTileIndex = tileIndex;
        tile->SetResourceHeld(&movedResource);
    }
    WriteTileRecord(tileIndex, movedResource);
    MergeGameManager* manager = FindManager();
    if (!manager)
        return;
    if (originalTileIndex >= 0)
        ClearTileRecord(originalTileIndex);
    manager->Save();
}

void TileManager::FinalizePlacement(int tileIndex, int originalTileIndex, Engine::Ref<Resource> movedResource,
                                    const ResourceData& newItemToReplaceWith, Engine::Ref<Resource> itemOnTile,
                                    const std::function<void()>& executeOnCompletion)
{
    MergeGameManager* manager = FindManager();
    Tile* tile = FindTile(tileIndex);
    if (newItemToReplaceWith.isValid && manager && tile) {
        const int occupantTile = itemOnTile ? itemOnTile->holderTileIndex : tileIndex;
        const int movedTile = movedResource ? movedResource->holderTileIndex : originalTileIndex;
        // The result is a new item: a generator starts with its tier's full lifetime and an empty
        // hold, not with what its partner had left.
        manager->GetBoardRecord().ClearTile(tileIndex);
        Resource* result = manager->InstantiateResource(newItemToReplaceWith, tileIndex, false, nullptr, glm::vec2(0.0f));
        if (result) {
            Engine::Audio::PlayOneShot("merge");
            manager->AddXP(result->GetXpByMerge());
        }
        manager->RemoveResource(itemOnTile, occupantTile, false);
        manager->RemoveResource(movedResource, movedTile, false);
        if (result) {
            result->holderTileIndex = tileIndex;
            tile->SetResourceHeld(result);
            WriteTileRecord(tileIndex, *result);
        }
        if (originalTileIndex >= 0)
            ClearTileRecord(originalTileIndex);
        manager->Save();
    }
    if (tile)
        tile->isActive = true;
    if (executeOnCompletion)
        executeOnCompletion();
}

// Drops references only and destroys no item here. The free list is rebuilt in index order, so
// ties again go to the lower index.
void TileManager::ResetTiles()
{
    freeTileIndexes.clear();
    for (int i = 0; i < GetTileCount(); ++i) {
        freeTileIndexes.push_back(i);
        if (Tile* tile = FindTile(i)) {
            tile->isActive = true;
            tile->SetResourceHeld(nullptr);
        }
    }
    resourcesSorted.clear();
}

// Only the tiles are authored; the free list and the identity index are built at run time.
void TileManager::Reflect(Engine::TypeBuilder<TileManager>& type) { type.Field("tiles", &TileManager::tiles); }

} // namespace Modules::Game::Merge
