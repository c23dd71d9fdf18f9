// What the merge board costs: one frame of a full board while the player drags an item (no
// drawing), and the save after a merge (the board record and the balances written and committed to
// the save file in one transaction) beside a bare SQLite commit of the same bytes.

#include "support/MergeBoardBuilder.h"
#include "support/MergeTestContent.h"

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/PreferenceStore.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"

#include "bench/support/SyncCounter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using Testing::Merge::MergeBoard;

// A runtime on the virtual clock with the test board: every tile holds an item (ten of them
// producing generators), three order slots, the supply, the balances, and a save store (in memory,
// or a SQLite file in a fresh temporary folder).
class BenchBoard {
public:
    explicit BenchBoard(bool isOnDisk)
    {
        static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
        (void)registered;
        Engine::Log::SetStderrEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "lb-merge-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            folder = pattern;
        std::filesystem::create_directories(folder / "content" / "items");
        std::ofstream(folder / "content" / Testing::Merge::ItemPrefabPath) << Testing::Merge::ItemPrefabText;
        store = Engine::OpenPreferenceStore(isOnDisk ? (folder / "save.db").string() : ":memory:").store;
        Engine::PreferenceStore::SetCurrent(store.get());
        content = std::make_unique<Engine::ContentLibrary>(folder / "content");
        Engine::ContentLibrary::SetCurrent(content.get());
        runtime = std::make_unique<Engine::Runtime>();
        Engine::Input::Install(*runtime);
        Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
        scene = &runtime->CreateScene("bench");
        Engine::SceneObject& cameraObject = scene->CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = &cameraObject.AddComponent<Engine::Camera>();

        auto definitions = std::make_shared<Modules::Framework::Currency::DataObjects::CurrencyDefinitions>();
        definitions->Add({ 1, "Coins", "COIN", "", 100, 999999 });
        definitions->Add({ 2, "Dream points", "DREAM", "", 20, 99999 });
        currencies = &scene->CreateObject("Currencies").AddComponent<Modules::Framework::Currency::Managers::CurrencyManager>();
        currencies->currencyDefinitions = definitions;
        currencies->LoadGameState();

        board = MergeBoard::Build(*scene, content->Load<Engine::Prefab>(Testing::Merge::ItemPrefabPath), classes, 3);
        const char* names[] = { "Flower", "Fruit" };
        for (int i = 0; i < 60; ++i) {
            Modules::Game::Merge::ResourceDataObject entry(names[i % 2], 1 + (i / 2) % 3, i % 7 == 3);
            if (i % 6 == 0) {
                entry = Modules::Game::Merge::ResourceDataObject("Pot", 1 + (i / 6) % 2, false);
                entry.resourcesInHold = 1;
            }
            board.starter->instantiatedResources[static_cast<size_t>(i)] = entry;
        }
        board.Show();
        runtime->StepFrames(2);
    }

    ~BenchBoard()
    {
        runtime.reset();
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::PreferenceStore::SetCurrent(nullptr);
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreen(world)); }

    Testing::Merge::MergeClasses classes = Testing::Merge::MakeMergeClasses();
    std::filesystem::path folder;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::ContentLibrary> content;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    Modules::Framework::Currency::Managers::CurrencyManager* currencies = nullptr;
    MergeBoard board;
};

// One frame with 60 items, 3 slots, ten generators producing and an item following the pointer.
void BM_MergeBoardFrameWithDrag(benchmark::State& state)
{
    BenchBoard bench(false);
    const glm::vec2 start = bench.ScreenOf(MergeBoard::TilePosition(1));
    Engine::Input::PointerDown(start.x, start.y);
    bench.runtime->StepSeconds(0.6); // picked up and held
    if (!bench.board.manager->GetHeldResource())
        state.SkipWithError("the item was not picked up");
    int frame = 0;
    for (auto _ : state) {
        const glm::vec2 to = bench.ScreenOf(MergeBoard::TilePosition(frame++ % 60));
        Engine::Input::PointerMove(to.x, to.y);
        bench.runtime->StepFrame();
    }
}
BENCHMARK(BM_MergeBoardFrameWithDrag)->Unit(benchmark::kMicrosecond);

// A bare SQLite commit beside the save: the same kind of file (WAL, full sync), rows replaced by
// texts of the save's sizes, one transaction.
class BareCommit {
public:
    explicit BareCommit(const std::filesystem::path& path)
    {
        sqlite3_open(path.string().c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                         "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)", -1, &insert, nullptr);
    }
    ~BareCommit()
    {
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    BareCommit(const BareCommit&) = delete;
    BareCommit& operator=(const BareCommit&) = delete;

    void Commit(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [key, text] : rows) {
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
};

// The save after a merge: between saves the board changes as a merge changes it (one tile goes up a
// level, its partner empties, XP grows; an order pays a dream point), then the board record and the
// balances are written as JSON and committed in one transaction with a full sync. In the same run a
// bare SQLite commit of the same bytes is timed ("bareCommitUs"), so the two compare on the same disk
// at the same moment; "syncsPerSave" shows that every save reaches the disk.
void BM_MergeBoardSaveAfterMerge(benchmark::State& state)
{
    Bench::SyncCounter syncCounter;
    BenchBoard bench(true);
    BareCommit bare(bench.folder / "bare.db");
    Modules::Game::Merge::BoardRecordKeeper& record = bench.board.manager->GetBoardRecord();
    const Modules::Game::Merge::ResourceDataObject keptA = record.Get().resourceDataObjects[1];
    const Modules::Game::Merge::ResourceDataObject keptB = record.Get().resourceDataObjects[3];
    double bareSeconds = 0.0;
    long saveSyncs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (round++ % 2 == 0) {
            Modules::Game::Merge::ResourceDataObject raised = keptA;
            raised.level += 1;
            record.WriteTile(1, raised);
            record.ClearTile(3);
        } else {
            record.WriteTile(1, keptA);
            record.WriteTile(3, keptB);
        }
        record.SetProgress(record.Get().level, record.Get().xp + 2);
        bench.currencies->Credit(2, 1); // as an order pays
        const long before = syncCounter.GetSyncs();
        state.ResumeTiming();
        bench.board.manager->Save();
        state.PauseTiming();
        saveSyncs += syncCounter.GetSyncs() - before;
        const std::vector<std::pair<std::string, std::string>> rows = {
            { "merge_game_state", bench.store->GetString("merge_game_state") },
            { "currency_state", bench.store->GetString("currency_state") }
        };
        const auto start = std::chrono::steady_clock::now();
        bare.Commit(rows);
        bareSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    if (!bench.store->HasKey("currency_state"))
        state.SkipWithError("the balances were not saved with the board");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["syncsPerSave"] = static_cast<double>(saveSyncs) / iterations;
    state.counters["bareCommitUs"] = bareSeconds / iterations * 1e6;
    state.SetLabel(std::to_string(bench.store->GetString("merge_game_state").size() +
                                  bench.store->GetString("currency_state").size()) +
                   " bytes");
}
BENCHMARK(BM_MergeBoardSaveAfterMerge)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
