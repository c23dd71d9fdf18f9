/*
 * Holds the merge board's record in memory between loading and saving. ReadStored fetches the text
 * and parses it, and Adopt turns that result, or the starter layout, into the live record. The
 * setters then change only this copy, and nothing they do reaches the store until Save writes the
 * whole record. Adopt has to come before Save, which otherwise returns at once.
 */
#include "game/merge/BoardRecordKeeper.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "game/merge/BoardMessages.h"
#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardRecordRestore.h"

#include <algorithm>

namespace Modules::Game::Merge {

std::optional<MergeGameState> BoardRecordKeeper::ReadStored()
{
    std::optional<MergeGameState> stored;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // A missing key and unreadable text both end as an empty result, so Adopt builds a new board
    // in either case.
    if (const auto text = Engine::FindStoredText(store, MergeGameState::StoreKey)) {
        Engine::Log::Info(BoardMessages::StoredRecordFound);
        stored = ReadBoardRecord(*text);
        // The starter board replaces a record that cannot be read at all; the record is kept.
        if (!stored)
            Engine::KeepUnreadableValue(store, MergeGameState::StoreKey, BoardMessages::UnreadableRecord);
    }
    return stored;
}

void BoardRecordKeeper::Adopt(std::optional<MergeGameState> stored, const MergeTileMapData* starter,
                              const BoardLimits& limits)
{
    if (stored) {
        record = RestoreBoardRecord(std::move(*stored), limits);
    } else {
        Engine::Log::Info(BoardMessages::NoRecord);
        record = MakeNewBoardRecord(starter, limits);
    }
    hasRecord = true;
}

void BoardRecordKeeper::Discard()
{
    // Only the stored text and the flag go: Get() still returns the old contents until the next
    // Adopt. Clearing the flag keeps a later Save from writing the discarded board back.
    Engine::PreferenceStore::Current().DeleteKey(MergeGameState::StoreKey);
    hasRecord = false;
}

ResourceDataObject* BoardRecordKeeper::FindTile(int index)
{
    // The sign is tested before the cast, since -1 as size_t would become a huge index. Callers
    // treat null as nothing to change.
    if (index < 0 || index >= static_cast<int>(record.resourceDataObjects.size()))
        return nullptr;
    return &record.resourceDataObjects[static_cast<size_t>(index)];
}

void BoardRecordKeeper::WriteTile(int index, const ResourceDataObject& entry)
{
    if (ResourceDataObject* tile = FindTile(index))
        *tile = entry;
}

void BoardRecordKeeper::ClearTile(int index) { WriteTile(index, ResourceDataObject()); }

void BoardRecordKeeper::SetTileLifeTime(int index, int sourceLifeTime)
{
    if (ResourceDataObject* tile = FindTile(index))
        tile->sourceLifeTime = sourceLifeTime;
}

void BoardRecordKeeper::SetTileHold(int index, int resourcesInHold)
{
    if (ResourceDataObject* tile = FindTile(index))
        tile->resourcesInHold = resourcesInHold;
}

void BoardRecordKeeper::SetTileStorageCount(int index, int sourceStorageCount)
{
    if (ResourceDataObject* tile = FindTile(index))
        tile->sourceStorageCount = sourceStorageCount;
}

void BoardRecordKeeper::SetProgress(int level, int xp)
{
    record.level = level;
    record.xp = xp;
}

void BoardRecordKeeper::ReserveSlots(std::size_t count)
{
    // Grows only, so goals already reached are never cut off: one slot at goal 3 with a count of 3
    // becomes 3, 1, 1.
    if (record.slotLevels.size() < count)
        record.slotLevels.resize(count, 1);
}

void BoardRecordKeeper::SetSlotLevel(std::size_t slot, int level)
{
    // Slot 4 in a list of two grows it to five, with slots 2 and 3 at goal 1.
    ReserveSlots(slot + 1);
    record.slotLevels[slot] = level;
}

void BoardRecordKeeper::SetTutorialStage(int stage) { record.tutorialStage = stage; }

void BoardRecordKeeper::SetSupplyStorageCount(int count) { record.supplyStorageCount = count; }

void BoardRecordKeeper::Save(int xpGained, Framework::Currency::Managers::CurrencyManager* balancesToStore)
{
    if (!hasRecord)
        return;
    // The time and the XP must be set before the record is serialised below. With 40 XP recorded,
    // an xpGained of 55 stores 55 and one of 30 keeps 40.
    record.lastSaveTime = Engine::Calendar::Now();
    // XP still being counted up on the bar is saved as gained; the level catches up on the next
    // start, so leaving the board within a second of a merge loses nothing.
    record.xp = std::max(record.xp, xpGained);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // The balances must be saved before EndBatch to share the record's transaction.
    store.BeginBatch();
    store.SetString(MergeGameState::StoreKey, WriteBoardRecord(record));
    if (balancesToStore)
        balancesToStore->SaveGameState();
    store.Save();
    if (!store.EndBatch())
        Engine::Log::Error(BoardMessages::SaveFailed);
}

} // namespace Modules::Game::Merge
