#pragma once

#include "game/merge/MergeGameState.h"

#include <cstddef>
#include <optional>

namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}

namespace Modules::Game::Merge {

struct BoardLimits;
class MergeTileMapData;

// The one owner of the board record ("merge_game_state"). It reads the record from the store, takes it
// in (restored against the live board) or makes a new board's record, and writes it back. The rest of
// the board reads the record through Get() and changes it only through the narrow operations below;
// an index outside the 60 tiles changes nothing.
class BoardRecordKeeper {
public:
    const MergeGameState& Get() const { return record; }
    // False until a record was taken in, and again after Discard(): nothing is saved then.
    bool HasRecord() const { return hasRecord; }

    // The stored record as read, or nothing when there is none or it cannot be read at all (that text
    // is kept aside under its own key; a new board replaces it).
    static std::optional<MergeGameState> ReadStored();
    // Takes in the stored record, made sound for the board, or without one the new board's record.
    void Adopt(std::optional<MergeGameState> stored, const MergeTileMapData* starter, const BoardLimits& limits);
    // Forgets the record and deletes the stored one: the board then starts anew from its starter layout.
    void Discard();

    // Section: tiles.
    // The item on a tile, all of its entry.
    void WriteTile(int index, const ResourceDataObject& entry);
    // The tile becomes the empty tile record.
    void ClearTile(int index);
    // A generator's own figures, as it produces (the rest of its entry stays).
    void SetTileLifeTime(int index, int sourceLifeTime);
    void SetTileHold(int index, int resourcesInHold);
    void SetTileStorageCount(int index, int sourceStorageCount);

    // Section: the rest of the board.
    void SetProgress(int level, int xp);
    // At least `count` order slots, the new ones at goal 1.
    void ReserveSlots(std::size_t count);
    // One slot's goal number (1-based); the list grows to hold it.
    void SetSlotLevel(std::size_t slot, int level);
    void SetTutorialStage(int stage);
    void SetSupplyStorageCount(int count);

    // Writes the record, stamped with the time and with XP still being counted up on the bar
    // (xpGained) taken as gained, in one store transaction together with the balances when they are
    // given, so a reward credited for what the board just spent is stored with the spend or not at
    // all. Does nothing without a record; a failed write is logged.
    void Save(int xpGained, Framework::Currency::Managers::CurrencyManager* balancesToStore);

private:
    ResourceDataObject* FindTile(int index);

    MergeGameState record;
    bool hasRecord = false;
};

} // namespace Modules::Game::Merge
