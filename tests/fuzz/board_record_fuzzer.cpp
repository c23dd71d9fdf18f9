// Feeds arbitrary text to the board's loading path as if it were the stored board record, and checks
// that what comes out always keeps the board's invariants: first the record alone (read, restore,
// write, read again), then a live board started from it, played for a while by a player whose
// presses, moves, taps, throws and orders are drawn from the input and interleave with the glides
// they set off, checked after every frame.

#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardRecordRestore.h"
#include "support/MergeBoardBuilder.h"
#include "support/MergeTestContent.h"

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

bool IsAnythingMoving(const Testing::Merge::MergeBoard& board)
{
    for (const Resource* item : board.LiveItems())
        if (item->IsGliding() || item->IsLeaving())
            return true;
    return board.manager->IsPressPending() || board.manager->IsPickUpGlideRunning() || board.manager->GetHeldResource();
}

void Fail(const char* what, const char* when)
{
    std::fprintf(stderr, "%s (%s)\n", what, when);
    std::abort();
}

// In play (isInPlay) the invariants that hold at every frame; settled, all of them.
void RequireBoard(const Testing::Merge::MergeBoard& board, const char* when, bool isInPlay = false)
{
    if (const char* broken = board.FindBrokenInvariant(isInPlay))
        Fail(broken, when);
    if (const char* mismatch = board.FindRecordMismatch(isInPlay))
        Fail(mismatch, when);
}

// A player drawn from the input: presses, moves and releases of the pointer, short taps (on
// generators they throw), flings into the trash can, the supply and the order slots, all
// interleaved with whatever is still gliding, shrinking or counting, and the board checked after
// every frame.
class Player {
public:
    static inline const bool isVerbose = std::getenv("LB_FUZZ_VERBOSE") != nullptr;

    Player(Fixture& fixture, Testing::Merge::MergeBoard& board, Engine::Random& random)
        : fixture(fixture), board(board), random(random)
    {
    }

    void Play(int actions)
    {
        for (int action = 0; action < actions; ++action) {
            const int kind = random.Range(0, 12);
            if (isVerbose)
                std::fprintf(stderr, "action %d: kind %d%s\n", action, kind, isPressed ? " (pressed)" : "");
            switch (kind) {
            case 0:
            case 1:
            case 2: Press(SomeTile()); break;
            case 3:
            case 4: Move(Somewhere()); break;
            case 5:
            case 6: Release(Somewhere()); break;
            case 7: Tap(SomeTile()); break;
            case 8: board.supply->ThrowOutItem(); break;
            case 9: board.slots[static_cast<size_t>(random.Range(0, 3))]->OnClick(); break;
            case 10: FlingIntoTheTrash(SomeTile()); break;
            default: Frames(random.Range(1, 30)); break;
            }
            Frames(random.Range(0, 4));
        }
        if (isPressed)
            Release(Somewhere());
        // Every glide arrives (into the trash can they are slow), then the board must be whole.
        for (int frame = 0; frame < 300 && IsAnythingMoving(board); ++frame)
            Frames(1);
        fixture.runtime->StepFrame();
        RequireBoard(board, "settled");
    }

private:
    // A tile, more often one with an item on it.
    int SomeTile()
    {
        const int tile = random.Range(0, 60);
        if (random.Range(0, 3) == 0)
            return tile;
        for (int step = 0; step < 60; ++step)
            if (board.ItemOn((tile + step) % 60))
                return (tile + step) % 60;
        return tile;
    }
    glm::vec3 Somewhere()
    {
        switch (random.Range(0, 6)) {
        case 0: return { random.Range(-9.0f, 9.0f), random.Range(-5.0f, 5.0f), 0.0f }; // anywhere
        case 1: return TrashCan();
        default: return Testing::Merge::MergeBoard::TilePosition(SomeTile());
        }
    }
    static glm::vec3 TrashCan() { return { -6.0f, -3.0f, 0.0f }; }
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(fixture.camera->WorldToScreen(world)); }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            fixture.runtime->StepFrame();
            if (isVerbose)
                std::fprintf(stderr, "  frame: held %s, pressed %d, picking %d\n",
                             board.manager->GetHeldResource() ? board.manager->GetHeldResource()->GetSceneObject().GetName().c_str() : "-",
                             board.manager->IsPressPending(), board.manager->IsPickUpGlideRunning());
            RequireBoard(board, "in play", true);
        }
    }
    void Press(int tile)
    {
        if (isPressed)
            Release(Somewhere());
        const glm::vec2 at = ScreenOf(Testing::Merge::MergeBoard::TilePosition(tile));
        if (isVerbose)
            std::fprintf(stderr, "  press tile %d\n", tile);
        Engine::Input::PointerDown(at.x, at.y);
        isPressed = true;
    }
    void Move(const glm::vec3& to)
    {
        const glm::vec2 at = ScreenOf(to);
        if (isVerbose)
            std::fprintf(stderr, "  move to (%.2f, %.2f)\n", to.x, to.y);
        Engine::Input::PointerMove(at.x, at.y);
    }
    // Half the time the pointer jumps and lets go in one frame, as a quick flick does: the item is
    // then let go far from where it lies and glides the long way.
    void Release(const glm::vec3& at)
    {
        if (!isPressed)
            return;
        if (random.Range(0, 2) == 0) {
            Move(at);
            Frames(1);
        }
        const glm::vec2 screen = ScreenOf(at);
        if (isVerbose)
            std::fprintf(stderr, "  release at (%.2f, %.2f)\n", at.x, at.y);
        Engine::Input::PointerUp(screen.x, screen.y);
        isPressed = false;
    }
    void Tap(int tile)
    {
        Press(tile);
        Frames(random.Range(1, 3));
        Release(Testing::Merge::MergeBoard::TilePosition(tile));
    }
    // Picked up by moving onto the next tile, then let go over the trash can at once: the item flies
    // the long way into it while the rest of the board goes on.
    void FlingIntoTheTrash(int tile)
    {
        Press(tile);
        Frames(1);
        Move(Testing::Merge::MergeBoard::TilePosition((tile + 1) % 60));
        Frames(random.Range(1, 3));
        Release(TrashCan());
    }

    Fixture& fixture;
    Testing::Merge::MergeBoard& board;
    Engine::Random& random;
    bool isPressed = false;
};

// Starts a live board from the text as the stored record and plays it.
void PlayBoard(Fixture& fixture, std::string_view text)
{
    using Testing::Merge::MergeBoard;
    fixture.store->SetString(MergeGameState::StoreKey, text);
    MergeBoard board = MergeBoard::Build(*fixture.scene, fixture.content->Load<Engine::Prefab>(Testing::Merge::ItemPrefabPath),
                                         fixture.classes, 3);
    board.Show();
    RequireBoard(board, "after loading");
    CheckRecordAgainst(board.manager->GetRecord(), board);

    Engine::Random random(static_cast<uint32_t>(std::hash<std::string_view>()(text)));
    Engine::Random::Default().Seed(random.Range(0, 1 << 30));
    Player(fixture, board, random).Play(24);
    CheckRecordAgainst(board.manager->GetRecord(), board);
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
