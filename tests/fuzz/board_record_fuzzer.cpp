// Feeds arbitrary text to the board's loading path as if it were the stored board record, and checks
// that what comes out always keeps the board's invariants.

#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardRecordRestore.h"
#include "game/merge/MergeTestContent.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Modules::Game::Merge;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "board invariant broken: %s\n", what);
        std::abort();
    }
}

struct Fixture {
    Testing::Merge::MergeClasses classes = Testing::Merge::MakeMergeClasses();
    BoardLimits limits;

    Fixture()
    {
        Engine::Log::SetStderrEnabled(false);
        limits.catalog = &classes.catalog;
        limits.levels = &classes.levels;
        limits.slotGoalCounts = { 12, 12, 5 };
        limits.supplyCap = 10;
        limits.tileCount = 56;
    }
};

void CheckRecord(const MergeGameState& record, const Fixture& fixture)
{
    const BoardLimits& limits = fixture.limits;
    Require(record.resourceDataObjects.size() == MergeGameState::TileCount, "60 tile records");
    for (size_t i = 0; i < record.resourceDataObjects.size(); ++i) {
        const ResourceDataObject& tile = record.resourceDataObjects[i];
        if (tile.IsEmpty()) {
            Require(tile == ResourceDataObject(), "an empty tile is the empty tile record");
            continue;
        }
        Require(static_cast<int>(i) < limits.tileCount, "items only on tiles the board has");
        const ResourceClass* itemClass = limits.catalog->FindByName(tile.resourceName);
        Require(itemClass != nullptr, "items of known classes");
        Require(itemClass->HasLevel(tile.level), "item levels within the class");
        const ResourceTier& tier = itemClass->GetTier(tile.level);
        Require(tile.resourcesInHold >= 0 && tile.resourcesInHold <= std::max(tier.maxStorage, 0), "hold in range");
        Require(tile.sourceLifeTime >= -1 && tile.sourceLifeTime <= std::max(tier.sourceLifeTime, 0),
                "lifetime in range");
    }
    Require(record.slotLevels.size() == limits.slotGoalCounts.size(), "one slot level per slot");
    for (size_t i = 0; i < record.slotLevels.size(); ++i)
        Require(record.slotLevels[i] >= 1 && record.slotLevels[i] <= limits.slotGoalCounts[i], "goal in range");
    Require(record.level >= 1 && record.level <= MostMergeLevel, "level in range");
    Require(record.xp >= limits.levels->GetTotalRequiredXPForLevel(record.level), "xp not below its level");
    Require(record.supplyStorageCount >= 0 && record.supplyStorageCount <= limits.supplyCap, "supply in range");
    Require(record.tutorialStage >= 0 && record.tutorialStage <= 2, "tutorial stage in range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<MergeGameState> stored = ReadBoardRecord(text);
    const MergeGameState record =
        stored ? RestoreBoardRecord(*stored, fixture.limits) : MakeNewBoardRecord(nullptr, fixture.limits);
    CheckRecord(record, fixture);

    // Restoring is idempotent, and what the board writes it reads back unchanged.
    Require(RestoreBoardRecord(record, fixture.limits) == record, "restore is idempotent");
    const std::optional<MergeGameState> reread = ReadBoardRecord(WriteBoardRecord(record));
    Require(reread && *reread == record, "a written record reads back unchanged");
    return 0;
}
