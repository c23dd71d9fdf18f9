#pragma once

#include "engine/core/Calendar.h"
#include "engine/json/Records.h"
#include "game/merge/ResourceDataObject.h"

#include <optional>
#include <vector>

namespace Modules::Game::Merge {

// Everything the merge board keeps between runs, stored as JSON under "merge_game_state".
struct MergeGameState {
    static constexpr int TileCount = 60;
    static constexpr const char* StoreKey = "merge_game_state";

    int level = 1;
    int xp = 0; // total XP since level 1, not the XP within the level
    std::vector<ResourceDataObject> resourceDataObjects = std::vector<ResourceDataObject>(TileCount);
    std::vector<int> slotLevels;                       // per order slot, its current goal number (1-based)
    int tutorialStage = 0;                             // 0 not begun, 1 first half done, 2 finished
    std::optional<Engine::LocalDateTime> lastSaveTime; // none until the first save
    int supplyStorageCount = 0;

    friend bool operator==(const MergeGameState&, const MergeGameState&) = default;

    LB_RECORD(MergeGameState, level, xp, resourceDataObjects, slotLevels, tutorialStage, lastSaveTime, supplyStorageCount)
};

} // namespace Modules::Game::Merge
