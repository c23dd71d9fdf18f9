// What the village's decorations cost: the start-up replay of a long decoration journal against the
// village, the depth sort of the details of 200 decorations, and one frame with 20 decorations
// animating at once (no drawing).

#include "bench/support/BenchContent.h"

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/json/Records.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"
#include "game/decoration/data_objects/DecorationAssetCollection.h"
#include "game/decoration/data_objects/DecorationJournalJson.h"
#include "game/decoration/manager/DecorationManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::Components::DecorationDetail;
using Modules::Game::DecorationSystem::DataObjects::DecorationJournal;
using Modules::Game::DecorationSystem::DataObjects::DecorationJournalItem;
using Modules::Game::DecorationSystem::DataObjects::DecorationOperationType;
using Modules::Game::DecorationSystem::Manager::DecorationManager;

// The game's content and a runtime with one scene, an in-memory save and the village prefab.
class VillageBench {
public:
    // Sets up in dependency order: the store and the content library are made current before the
    // runtime and the prefab load that follow. No village stands in the scene yet; that takes
    // Start() or a direct Instantiate.
    VillageBench()
    {
        // A function-local static is initialised once per process, so the types are registered a
        // single time although every benchmark builds its own VillageBench.
        static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
        (void)registered;
        Engine::Log::SetStderrEnabled(false);
        store = Engine::OpenPreferenceStore(":memory:").store;
        Engine::PreferenceStore::SetCurrent(store.get());
        content = std::make_unique<Engine::ContentLibrary>(Bench::FindContentFolder());
        Engine::ContentLibrary::SetCurrent(content.get());
        runtime = std::make_unique<Engine::Runtime>();
        Engine::TweenManager::Install(*runtime);
        scene = &runtime->CreateScene("bench");
        village = content->Load<Engine::Prefab>("decorations/Village.prefab.json");
        collection = content->Load<Modules::Game::DecorationSystem::DataObjects::DecorationAssetCollection>(
            "decorations/DecorationAssets.json");
    }
    // The scene belongs to the runtime, so its objects go first, while the runtime, content and
    // store are still there for their clean-up. The two current pointers are cleared before the
    // members they point to are freed, which happens after this body.
    ~VillageBench()
    {
        scene->DestroyAll();
        runtime.reset();
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::PreferenceStore::SetCurrent(nullptr);
    }

    // The authored village under a map root, with the manager, as a fresh start has it.
    DecorationManager& Start()
    {
        // Makes Start() repeatable: each call replaces the previous village, so a manager
        // reference or asset pointer from an earlier call must not be used afterwards.
        scene->DestroyAll();
        Engine::SceneObject& root = scene->CreateObject("MapRoot");
        scene->Instantiate(*village, &root);
        auto& manager = scene->CreateObject("Decorations").AddComponent<DecorationManager>();
        // Set before the frame below, so the manager already has its collection when that frame
        // runs.
        manager.decorationAssetCollection = collection;
        runtime->StepFrame();
        return manager;
    }

    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::ContentLibrary> content;
    std::unique_ptr<Engine::Runtime> runtime;
    // Not owned: valid only until the runtime is reset.
    Engine::Scene* scene = nullptr;
    std::shared_ptr<const Engine::Prefab> village;
    std::shared_ptr<const Modules::Game::DecorationSystem::DataObjects::DecorationAssetCollection> collection;
};

// A long play's journal: the village restyled over and over, a few hundred placed decorations, some
// of them removed again.
DecorationJournal MakeJournal(const std::vector<DecorationAsset*>& authored, int count)
{
    const char* kinds[] = { "Bench", "FlowerBed", "MarketStall", "LanternString", "Stage" };
    DecorationJournal journal;
    // With 10000 entries this gives 250 spawns (every 40th, from 0), 245 destroys (239, 279 and so
    // on up to 9999) and 9505 changes.
    for (int i = 0; i < count; ++i) {
        DecorationJournalItem item;
        if (i % 40 == 0) {
            // Entry 80 becomes "placed_80" of kind index 2, MarketStall, at x = 2 - 6 = -4 and y =
            // 3 - 3 = 0. Positions stay within -6..6 and -3..3.
            item = { "placed_" + std::to_string(i), kinds[(i / 40) % 5], DecorationOperationType::Spawn, i % 3, { static_cast<float>(i % 13) - 6.0f, static_cast<float>(i % 7) - 3.0f }, "Placed" + std::to_string(i) };
        } else if (i % 40 == 39 && i > 200) {
            // Subtracting 199 lands on an earlier spawn: entry 239 removes "placed_40", entry 9999
            // removes "placed_9800". The i > 200 condition keeps the result from going negative.
            item = { "placed_" + std::to_string(i - 199), "", DecorationOperationType::Destroy, 0, { 0, 0 }, {} };
        } else {
            // Cycles through the authored decorations; the list must not be empty, as the modulo
            // would divide by zero.
            const DecorationAsset& target = *authored[static_cast<size_t>(i) % authored.size()];
            item = { target.decorationId, target.decorationAssetId, DecorationOperationType::Change, i % 4, { target.GetPosition().x, target.GetPosition().y }, {} };
        }
        journal.Add(std::move(item));
    }
    return journal;
}

void BM_ReplayJournalOfTenThousandEntries(benchmark::State& state)
{
    VillageBench bench;
    bench.Start();
    // Turned into text before the loop, because each Start() there destroys the decorations these
    // pointers refer to.
    const std::string text = Engine::ToJsonText(MakeJournal(bench.scene->FindAll<DecorationAsset>(), 10000));
    bench.store->SetString(DecorationManager::PrefsKey, text);
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration replays onto a freshly built village rather than on the result of the
        // previous replay; the building is kept out of the timing.
        DecorationManager& manager = bench.Start();
        state.ResumeTiming();
        manager.LoadGameState(); // read, parse and replay
        benchmark::DoNotOptimize(manager.journal.Count());
    }
    state.counters["journal_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplayJournalOfTenThousandEntries)->Unit(benchmark::kMillisecond);

void BM_DepthSortTwoHundredDecorations(benchmark::State& state)
{
    VillageBench bench;
    bench.scene->DestroyAll();
    // 200 decorations: the village's thirteen, cloned over a wide area.
    std::vector<DecorationDetail*> details;
    for (int copy = 0; copy < 16 && details.size() < 100000; ++copy) {
        Engine::SceneObject& root = bench.scene->CreateObject("Copy" + std::to_string(copy));
        // Lays the copies out on a 4 by 4 grid, 16 apart in x and 9 in y. The integer division
        // picks the row: copy 6 goes to (32, 9).
        root.GetTransform().SetPosition({ static_cast<float>(copy % 4) * 16.0f, static_cast<float>(copy / 4) * 9.0f, 0.0f });
        bench.scene->Instantiate(*bench.village, &root);
    }
    std::vector<DecorationAsset*> assets = bench.scene->FindAll<DecorationAsset>();
    // Sixteen villages of thirteen give 208, cut to 200. The min matters because resizing upwards
    // would append null pointers, which the loop below dereferences.
    assets.resize(std::min<size_t>(assets.size(), 200));
    for (DecorationAsset* asset : assets)
        for (DecorationDetail* detail : asset->GetCurrentVariant()->FindDetails())
            details.push_back(detail);
    // The details are gathered beforehand, so only the SortDepthPosition() calls are timed.
    // Nothing moves between iterations, so each pass works on the same positions.
    for (auto _ : state) {
        for (DecorationDetail* detail : details)
            detail->SortDepthPosition();
        // Makes the compiler treat memory as observed, so the writes of the sort cannot be dropped
        // as unused.
        benchmark::ClobberMemory();
    }
    state.counters["decorations"] = static_cast<double>(assets.size());
    state.counters["details"] = static_cast<double>(details.size());
}
BENCHMARK(BM_DepthSortTwoHundredDecorations)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTwentyDecorationsAnimating(benchmark::State& state)
{
    VillageBench bench;
    bench.Start();
    bench.scene->Instantiate(*bench.village); // a second village: 26 decorations, 20 of them animate
    // Gives the second village its first frame outside the timed loop.
    bench.runtime->StepFrame();
    std::vector<DecorationAsset*> assets = bench.scene->FindAll<DecorationAsset>();
    // Relies on at least 20 decorations being found; with fewer, resize would add null pointers.
    assets.resize(20);
    int frame = 0;
    for (auto _ : state) {
        // The test sees the old count and the switch the incremented one: restarts happen with
        // frame at 1, 31, 61, so frame / 30 is 0, 1, 2 and each decoration moves on one case per
        // restart. Adding i spreads the cases: in the first round decoration 4 takes case 1.
        if (frame++ % 30 == 0) { // every half second each starts again, in turn spawn, change, destroy
            state.PauseTiming();
            for (size_t i = 0; i < assets.size(); ++i) {
                switch ((frame / 30 + static_cast<int>(i)) % 3) {
                case 0: assets[i]->PlaySpawnAnimation(nullptr); break;
                case 1: assets[i]->PlayChangeAnimation(nullptr); break;
                default: assets[i]->PlayChangeAnimation([] {}); break;
                }
            }
            state.ResumeTiming();
        }
        bench.runtime->StepFrame();
    }
    // A snapshot after the last frame, so it depends on how far into the 30-frame cycle the run
    // stopped.
    state.counters["tweens"] = static_cast<double>(Engine::TweenManager::Current().GetActiveCount());
}
BENCHMARK(BM_FrameWithTwentyDecorationsAnimating)->Unit(benchmark::kMicrosecond);

} // namespace
