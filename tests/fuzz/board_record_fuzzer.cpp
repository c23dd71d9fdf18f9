// Feeds arbitrary text to the board's loading path as if it were the stored board record, and checks
// that what comes out always keeps the board's invariants: first the record alone (read, restore,
// write, read again), then a live board started from it, played for a while by a pointer whose moves
// are drawn from the input, checked after every move.

#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardRecordRestore.h"
#include "game/merge/MergeBoardBuilder.h"
#include "game/merge/MergeTestContent.h"

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/PreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Modules::Game::Merge;

// Aborts instead of returning an error, because libFuzzer reports an abort as a crash and keeps
// the input that caused it.
void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "board invariant broken: %s\n", what);
        std::abort();
    }
}

// The world shared by the inputs of one process. Members are destroyed in reverse order, so the
// runtime goes before the content library and the store it was set up with; keep the declaration
// order. limits points into classes, so a fixture has to stay where it was built, and scene and
// camera are plain pointers that own nothing.
struct Fixture {
    Testing::Merge::MergeClasses classes = Testing::Merge::MakeMergeClasses();
    BoardLimits limits;
    std::filesystem::path contentRoot;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::ContentLibrary> content;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;

    Fixture()
    {
        // Damaged records are ordinary input here, and a warning for each would bury the message
        // of a broken invariant.
        Engine::Log::SetStderrEnabled(false);
        limits.catalog = &classes.catalog;
        limits.levels = &classes.levels;
        // Goals are counted from 1, so with these counts the third slot accepts 1 to 5 and the
        // other two accept 1 to 12.
        limits.slotGoalCounts = { 12, 12, 5 };
        limits.supplyCap = 10;
        // Fewer tiles than the 60 entries of a record, so entries 56 to 59 have to come out of a
        // restore empty.
        limits.tileCount = 56;

        Lanternbrook::RegisterAllTypes();
        // The process id keeps fuzzers that run side by side out of each other's folder.
        contentRoot = std::filesystem::temp_directory_path() / ("lanternbrook-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(contentRoot / "items");
        // An ofstream does not create missing folders, so the folder comes first. The temporary
        // stream closes at the end of this statement, which puts the whole prefab on disk before
        // the library is opened on the folder.
        std::ofstream(contentRoot / Testing::Merge::ItemPrefabPath) << Testing::Merge::ItemPrefabText;
        store = Engine::OpenPreferenceStore(":memory:").store;
        Engine::PreferenceStore::SetCurrent(store.get());
        content = std::make_unique<Engine::ContentLibrary>(contentRoot);
        Engine::ContentLibrary::SetCurrent(content.get());
        // Ten frames a second: coarse, but every timed step of the board still runs in order, and
        // the fuzzer gets through many more boards.
        Engine::RuntimeOptions options;
        options.frameTime = 0.1;
        runtime = std::make_unique<Engine::Runtime>(options);
        Engine::Input::Install(*runtime);
        // A fixed clock keeps the date out of the result, so an input that fails once can be
        // replayed later.
        Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
        scene = &runtime->CreateScene("fuzz");
        Engine::SceneObject& cameraObject = scene->CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = &cameraObject.AddComponent<Engine::Camera>();
    }

    ~Fixture()
    {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code error;
        std::filesystem::remove_all(contentRoot, error);
    }
};

// Declared ahead because the overload below, which takes the limits from the fixture, forwards to
// it.
void CheckRecord(const MergeGameState& record, const BoardLimits& limits);

void CheckRecord(const MergeGameState& record, const Fixture& fixture) { CheckRecord(record, fixture.limits); }

// The live board's record matches its tiles: an item's tile record names its class and level.
void CheckRecordAgainst(const MergeGameState& record, const Testing::Merge::MergeBoard& board)
{
    Require(record.resourceDataObjects.size() == MergeGameState::TileCount, "60 tile records");
    for (int i = 0; i < static_cast<int>(board.tiles.size()); ++i) {
        const Resource* item = board.ItemOn(i);
        const ResourceDataObject& tile = record.resourceDataObjects[static_cast<size_t>(i)];
        // A gliding item is left out: its tile and the record are compared only once it has
        // settled.
        if (item && !item->IsGliding())
            Require(tile.resourceName == item->resourceClass->name && tile.level == item->level,
                    "a settled item's tile record names it");
    }
    Require(record.slotLevels.size() == board.slots.size(), "one slot level per slot");
}

void CheckRecord(const MergeGameState& record, const BoardLimits& limits)
{
    Require(record.resourceDataObjects.size() == MergeGameState::TileCount, "60 tile records");
    for (size_t i = 0; i < record.resourceDataObjects.size(); ++i) {
        const ResourceDataObject& tile = record.resourceDataObjects[i];
        // IsEmpty alone is not enough: the tile also has to equal a default-built record. An empty
        // tile has no class to look up, so the remaining checks are skipped.
        if (tile.IsEmpty()) {
            Require(tile == ResourceDataObject(), "an empty tile is the empty tile record");
            continue;
        }
        Require(static_cast<int>(i) < limits.tileCount, "items only on tiles the board has");
        // The order matters: Require aborts on failure, so the class is known to exist before
        // HasLevel is called on it, and the level is known to exist before its tier is read.
        const ResourceClass* itemClass = limits.catalog->FindByName(tile.resourceName);
        Require(itemClass != nullptr, "items of known classes");
        Require(itemClass->HasLevel(tile.level), "item levels within the class");
        const ResourceTier& tier = itemClass->GetTier(tile.level);
        // The max with 0 keeps the range from being empty when a tier has a negative maximum: 0 is
        // then the one value left. The lifetime below also accepts -1, the value a default-built
        // tile record carries.
        Require(tile.resourcesInHold >= 0 && tile.resourcesInHold <= std::max(tier.maxStorage, 0), "hold in range");
        Require(tile.sourceLifeTime >= -1 && tile.sourceLifeTime <= std::max(tier.sourceLifeTime, 0),
                "lifetime in range");
    }
    // The sizes are compared first because the loop uses one index for both lists.
    Require(record.slotLevels.size() == limits.slotGoalCounts.size(), "one slot level per slot");
    for (size_t i = 0; i < record.slotLevels.size(); ++i)
        Require(record.slotLevels[i] >= 1 && record.slotLevels[i] <= limits.slotGoalCounts[i], "goal in range");
    Require(record.level >= 1 && record.level <= MostMergeLevel, "level in range");
    // XP has a lower bound only: it may not be less than the total its level requires, while a
    // surplus passes.
    Require(record.xp >= limits.levels->GetTotalRequiredXPForLevel(record.level), "xp not below its level");
    Require(record.supplyStorageCount >= 0 && record.supplyStorageCount <= limits.supplyCap, "supply in range");
    Require(record.tutorialStage >= 0 && record.tutorialStage <= 2, "tutorial stage in range");
}

// Tells PlayBoard whether to wait longer: an item is gliding or used up but still under the
// holder, a press is undecided, a pick-up glide runs or an item is held. The last operand is a
// pointer that counts as true when it is not null.
bool IsAnythingMoving(const Testing::Merge::MergeBoard& board)
{
    for (const Resource* item : board.manager->resourceHolder->FindComponentsInChildren<Resource>(true))
        if (item->IsGliding() || item->IsUsedUp())
            return true;
    return board.manager->IsPressPending() || board.manager->IsPickUpGlideRunning() || board.manager->GetHeldResource();
}

// FindBrokenInvariant returns null for a whole board and otherwise the text of the broken rule;
// the second argument tells at which point of the play it was found.
void RequireBoard(const Testing::Merge::MergeBoard& board, const char* when)
{
    if (const char* broken = board.FindBrokenInvariant()) {
        std::fprintf(stderr, "%s (%s)\n", broken, when);
        std::abort();
    }
}

// Starts a live board from the text as the stored record and plays it: drags between tiles, off the
// board and into the trash can, short presses, the supply and the order slots, with time passing.
void PlayBoard(Fixture& fixture, std::string_view text)
{
    using Testing::Merge::MergeBoard;
    // The text has to be in the store before the board is built and shown, since the board starts
    // from the stored record.
    fixture.store->SetString(MergeGameState::StoreKey, text);
    MergeBoard board = MergeBoard::Build(*fixture.scene, fixture.content->Load<Engine::Prefab>(Testing::Merge::ItemPrefabPath),
                                         fixture.classes, 3);
    board.Show();
    RequireBoard(board, "after loading");
    CheckRecordAgainst(board.manager->GetRecord(), board);

    // The moves depend on nothing but the input, so the same text replays the same game. std::hash
    // may differ between standard libraries, and a saved input can then play differently.
    Engine::Random random(static_cast<uint32_t>(std::hash<std::string_view>()(text)));
    // The default generator outlives this board. Without a new seed its state would carry over
    // from the previous input, and a failure could depend on what ran before it.
    Engine::Random::Default().Seed(random.Range(0, 1 << 30));
    auto screenOf = [&](const glm::vec3& world) { return glm::vec2(fixture.camera->WorldToScreen(world)); };
    auto somewhere = [&]() -> glm::vec3 {
        // One target in six is a random point, one the trash can, and the other four are tiles.
        switch (random.Range(0, 6)) {
        case 0: return { random.Range(-9.0f, 9.0f), random.Range(-5.0f, 5.0f), 0.0f }; // anywhere
        case 1: return { -6.0f, -3.0f, 0.0f };                                         // the trash can
        default: return MergeBoard::TilePosition(random.Range(0, 60));
        }
    };
    // Static, so the environment is read once per process and not for every board.
    static const bool isVerbose = std::getenv("LB_FUZZ_VERBOSE") != nullptr;
    for (int move = 0; move < 8; ++move) {
        // Of the ten kinds, 0 to 5 drag, 6 and 7 use the supply, and 8 and 9 click an order slot.
        const int kind = random.Range(0, 10);
        if (isVerbose)
            std::fprintf(stderr, "move %d: kind %d\n", move, kind);
        if (kind < 6) {
            const int fromTile = random.Range(0, 60);
            const glm::vec3 toWorld = somewhere();
            const glm::vec2 from = screenOf(MergeBoard::TilePosition(fromTile));
            const glm::vec2 to = screenOf(toWorld);
            if (isVerbose)
                std::fprintf(stderr, "  drag from tile %d to (%.2f, %.2f)\n", fromTile, toWorld.x, toWorld.y);
            Engine::Input::PointerDown(from.x, from.y);
            // One to four frames pass between press and move, which is 0.1 to 0.4 seconds. After
            // the move it may be zero frames, so move and release can also arrive with no frame
            // between them.
            fixture.runtime->StepFrames(random.Range(1, 5));
            Engine::Input::PointerMove(to.x, to.y);
            fixture.runtime->StepFrames(random.Range(0, 4));
            Engine::Input::PointerUp(to.x, to.y);
        } else if (kind < 8) {
            board.supply->ThrowOutItem();
        } else {
            board.slots[static_cast<size_t>(random.Range(0, 3))]->OnClick();
        }
        fixture.runtime->StepFrames(random.Range(1, 4));
        // One move in four is followed by a pause of up to 12 seconds, which gives timed parts of
        // the board a chance to run.
        if (random.Range(0, 4) == 0)
            fixture.runtime->StepSeconds(random.Range(0.0f, 12.0f));
        // Every glide arrives (into the trash can they are slow), then the board must be whole.
        for (int frame = 0; frame < 300 && IsAnythingMoving(board); ++frame)
            fixture.runtime->StepFrame();
        // The wait above gives up after 300 frames, 30 seconds of board time, so an item that does
        // not come to rest cannot hang the fuzzer. This frame runs in either case before the board
        // is checked.
        fixture.runtime->StepFrame();
        RequireBoard(board, "after a move");
    }
    CheckRecordAgainst(board.manager->GetRecord(), board);
    // The scene is reused, so this board has to be gone before the next input builds its own; one
    // frame passes in between.
    fixture.scene->Destroy(*board.root);
    fixture.runtime->StepFrame();
}

} // namespace

// libFuzzer calls this many times in one process, with a new input each time. The text is first
// taken through the record functions alone, which finds a bad record before a live board is
// involved, and is then played.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first call and kept for the later ones, which saves setting up the runtime and
    // the content for each input.
    static Fixture fixture;
    // The view copies nothing and has no terminating zero, so the text must be handled by its
    // length.
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Text that cannot be read as a record gives an empty optional; a new board without a starter
    // layout is checked in its place.
    const std::optional<MergeGameState> stored = ReadBoardRecord(text);
    const MergeGameState record =
        stored ? RestoreBoardRecord(*stored, fixture.limits) : MakeNewBoardRecord(nullptr, fixture.limits);
    CheckRecord(record, fixture);

    // Restoring is idempotent, and what the board writes it reads back unchanged.
    Require(RestoreBoardRecord(record, fixture.limits) == record, "restore is idempotent");
    // The optional is tested before it is dereferenced, so a failed read is reported as a broken
    // invariant too.
    const std::optional<MergeGameState> reread = ReadBoardRecord(WriteBoardRecord(record));
    Require(reread && *reread == record, "a written record reads back unchanged");

    PlayBoard(fixture, text);
    return 0;
}
