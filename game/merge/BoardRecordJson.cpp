#include "game/merge/BoardRecordJson.h"

#include <algorithm>

namespace Modules::Game::Merge {

std::string WriteBoardRecord(const MergeGameState& record) { return Engine::ToJsonText(record); }

std::optional<MergeGameState> ReadBoardRecord(std::string_view text)
{
    std::optional<MergeGameState> record = Engine::FromJsonText<MergeGameState>(text, Engine::ReadMode::Lenient);
    if (!record)
        return std::nullopt;
    // More entries than the board has tiles or order slots are never kept.
    constexpr size_t MostSlots = 64;
    if (record->resourceDataObjects.size() > MergeGameState::TileCount)
        record->resourceDataObjects.resize(MergeGameState::TileCount);
    if (record->slotLevels.size() > MostSlots)
        record->slotLevels.resize(MostSlots);
    // Goal numbers count from 1: one that could not be read counts as goal 1, so that the later
    // slots keep their places.
    for (int& slotLevel : record->slotLevels)
        slotLevel = std::max(slotLevel, 1);
    return record;
}

} // namespace Modules::Game::Merge
