/*
 * Fits a stored or authored board record to the live board by clamping or emptying what does not
 * fit, so that no record is refused outright. RestoreBoardRecord sends each stored tile through
 * RestoreTile and then limits the slot levels, level, XP, supply count and tutorial stage.
 * MakeNewBoardRecord copies a starter layout into a default record and ends in the same function,
 * so both origins obey the same limits.
 */
#include "game/merge/BoardRecordRestore.h"

#include "engine/core/Log.h"
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/ResourceCatalog.h"
#include "game/merge/ResourceClass.h"

#include <algorithm>

namespace Modules::Game::Merge {
namespace {

ResourceDataObject RestoreTile(const ResourceDataObject& stored, int index, const BoardLimits& limits)
{
    // Tiles beyond the board are dropped without a warning; a class that is not found gets one
    // below.
    if (stored.IsEmpty() || index >= limits.tileCount)
        return {};
    const ResourceClass* itemClass = limits.catalog ? limits.catalog->FindByName(stored.resourceName) : nullptr;
    if (!itemClass) {
        Engine::Log::Warning("Unknown item class on tile " + std::to_string(index) + ", tile left empty: " +
                             stored.resourceName);
        return {};
    }
    // Built anew instead of copied, so that generator data stored with an item that is no
    // generator is left behind. With a top level of 5, a stored 9 becomes 5 and a stored 0 becomes
    // 1.
    ResourceDataObject tile(stored.resourceName, std::clamp(stored.level, 1, itemClass->GetTopLevel()),
                            stored.isShadowed);
    const ResourceTier& tier = itemClass->GetTier(tile.level);
    if (tier.isSource) {
        // -1 (not set) and 0 (used up) both mean "start with the tier's full lifetime" later.
        tile.sourceLifeTime = std::clamp(stored.sourceLifeTime, -1, tier.sourceLifeTime);
        // A tier that produces nothing holds nothing, whatever the record claims.
        tile.resourcesInHold =
            tier.producedResources.empty() ? 0 : std::clamp(stored.resourcesInHold, 0, tier.maxStorage);
        tile.sourceStorageCount = std::clamp(stored.sourceStorageCount, 0, tier.maxStorage);
    }
    return tile;
}

} // namespace

MergeGameState RestoreBoardRecord(MergeGameState record, const BoardLimits& limits)
{
    // A record of 45 tiles leaves 45 to 59 empty; one of 70 loses its last 10.
    std::vector<ResourceDataObject> tiles(MergeGameState::TileCount);
    const size_t stored = std::min(record.resourceDataObjects.size(), tiles.size());
    for (size_t i = 0; i < stored; ++i)
        tiles[i] = RestoreTile(record.resourceDataObjects[i], static_cast<int>(i), limits);
    record.resourceDataObjects = std::move(tiles);

    std::vector<int> slotLevels(limits.slotGoalCounts.size(), 1);
    for (size_t i = 0; i < slotLevels.size(); ++i)
        if (i < record.slotLevels.size())
            slotLevels[i] = std::clamp(record.slotLevels[i], 1, std::max(1, limits.slotGoalCounts[i]));
    record.slotLevels = std::move(slotLevels);

    record.level = std::clamp(record.level, 1, MostMergeLevel);
    // Looked up with the level already clamped. XP is raised to this start but not lowered: at a
    // start of 100, 80 becomes 100 and 900 stays.
    const int levelStart = limits.levels ? limits.levels->GetTotalRequiredXPForLevel(record.level) : 0;
    record.xp = std::max(record.xp, std::max(levelStart, 0));
    record.supplyStorageCount = std::clamp(record.supplyStorageCount, 0, std::max(limits.supplyCap, 0));
    if (record.tutorialStage < 0 || record.tutorialStage > 2) {
        // Below the first stage the tutorial has not been finished; past the last it has.
        Engine::Log::Warning("Tutorial stage out of range, taken as " +
                             std::string(record.tutorialStage < 0 ? "not begun: " : "finished: ") +
                             std::to_string(record.tutorialStage));
        record.tutorialStage = record.tutorialStage < 0 ? 0 : 2;
    }
    return record;
}

MergeGameState MakeNewBoardRecord(const MergeTileMapData* starter, const BoardLimits& limits)
{
    MergeGameState record;
    if (starter) {
        const size_t count = std::min<size_t>(starter->instantiatedResources.size(), MergeGameState::TileCount);
        for (size_t i = 0; i < count; ++i) {
            const ResourceDataObject& entry = starter->instantiatedResources[i];
            if (entry.IsEmpty())
                continue;
            ResourceDataObject& tile = record.resourceDataObjects[i];
            tile = ResourceDataObject(entry.resourceName, entry.level, entry.isShadowed);
            tile.sourceLifeTime = entry.sourceLifeTime;
            tile.resourcesInHold = entry.resourcesInHold;
        }
    }
    record.slotLevels.assign(limits.slotGoalCounts.size(), 1);
    return RestoreBoardRecord(std::move(record), limits);
}

} // namespace Modules::Game::Merge
