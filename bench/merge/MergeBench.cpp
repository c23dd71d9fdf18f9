// What the merge board costs: one frame of a full board while the player drags an item (no
// drawing), and the save after a merge (the board record and the balances written and committed to
// the save file in one transaction).

#include "game/merge/MergeBoardBuilder.h"
#include "game/merge/MergeTestContent.h"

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

#include <benchmark/benchmark.h>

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

// The save after a merge: the whole board record and the balances as JSON, written and committed
// in one transaction with a full sync.
void BM_MergeBoardSaveToDisk(benchmark::State& state)
{
    BenchBoard bench(true);
    for (auto _ : state) {
        bench.currencies->Credit(2, 1); // as an order pays
        bench.board.manager->Save();
    }
    if (!bench.store->HasKey("currency_state"))
        state.SkipWithError("the balances were not saved with the board");
    state.SetLabel(std::to_string(bench.store->GetString("merge_game_state").size() +
                                  bench.store->GetString("currency_state").size()) +
                   " bytes");
}
BENCHMARK(BM_MergeBoardSaveToDisk)->Unit(benchmark::kMicrosecond);

} // namespace
