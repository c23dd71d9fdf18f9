// Frame cost of the object model, template instantiation, the all-state save and record JSON.

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "framework/game_state/GameStateComponent.h"
#include "framework/game_state/GameStateManager.h"
#include "game/merge/BoardRecordJson.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Does very little work per update, so the frame benchmark mostly measures what the engine spends
// on reaching each component. The prefab benchmark uses it too, for its reflected fields.
class Spinner : public Engine::Component {
public:
    float angle = 0.0f;
    float speed = 1.5f;
    Engine::Ref<Spinner> buddy;

    static void Reflect(Engine::TypeBuilder<Spinner>& type)
    {
        // These names are the keys used in the prefab JSON below. The angle is not registered, so
        // a prefab cannot set it.
        type.Field("speed", &Spinner::speed).Field("buddy", &Spinner::buddy);
    }

protected:
    void OnUpdate() override
    {
        angle += speed * static_cast<float>(Engine::Time::DeltaTime());
        // One subtraction is enough while a frame adds less than 360 degrees.
        if (angle > 360.0f)
            angle -= 360.0f;
    }
};

class Sleeper : public Engine::Component {
public:
    Engine::Routine Wait()
    {
        // About 31 years, so no routine wakes during a run and only the cost of keeping it waiting
        // is measured.
        co_await Engine::WaitSeconds{ 1e9 };
    }
};

// Returns an empty folder. The process id keeps runs at the same time apart, and the removal
// clears anything left by an earlier process with the same id.
std::filesystem::path BenchFolder(const std::string& name)
{
    const auto folder = std::filesystem::temp_directory_path() / ("lanternbrook-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// One frame of N objects with three updating components each, and N / 2 routines waiting for a time
// far away. "perComponent" is the frame's cost divided by the updating components, which should stay
// flat as the scene grows.
void BM_FrameOfObjectsAndWaitingRoutines(benchmark::State& state)
{
    Lanternbrook::RegisterAllTypes();
    const int objects = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("bench");
    for (int i = 0; i < objects; ++i) {
        Engine::SceneObject& object = scene.CreateObject("object" + std::to_string(i));
        for (int c = 0; c < 3; ++c)
            object.AddComponent<Spinner>();
        // Every second object gets a waiting routine: 1000 objects carry 3000 spinners and 500
        // routines.
        if (i % 2 == 0) {
            Sleeper& sleeper = object.AddComponent<Sleeper>();
            sleeper.StartRoutine(sleeper.Wait());
        }
    }
    // Runs two frames untimed, so one-off work of the first frames does not count.
    runtime.StepFrames(2);
    for (auto _ : state)
        runtime.StepFrame();
    state.counters["routines"] = static_cast<double>(scene.GetRunningRoutineCount());
    // The rate divides the number of component updates by the time, and the inversion turns that
    // into time per update. 100 frames of 1000 objects are 300,000 updates; if they take 0.03
    // seconds, the counter shows 100 nanoseconds.
    state.counters["perComponent"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects * 3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfObjectsAndWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_Instantiate50ObjectPrefab(benchmark::State& state)
{
    Lanternbrook::RegisterAllTypes();
    // Must be the same name as the "type" in the JSON below.
    Engine::RegisterComponent<Spinner>("BenchSpinner");
    const auto folder = BenchFolder("prefab");
    {
        // 50 objects, two components each; every component refers to another object's component.
        std::ofstream file(folder / "big.prefab.json");
        file << R"({"root": {"name": "Root", "children": [)";
        for (int i = 0; i < 50; ++i) {
            // Sends each reference to a child seven places on, wrapping at the end: child 0 refers
            // to child 7, and child 45 to child 2. References therefore point both forwards and
            // backwards in the file.
            const int other = (i + 7) % 50;
            file << (i ? "," : "") << R"({"name": "child)" << i << R"(", "position": [1, 2, 3], "components": [)"
                 << R"({"type": "BenchSpinner", "id": "a)" << i << R"(", "speed": 2, "buddy": "@b)" << other << R"("},)"
                 << R"({"type": "BenchSpinner", "id": "b)" << i << R"(", "buddy": "@a)" << other << R"("}]})";
        }
        // The block ends right after this, which closes the file and writes out its buffer before
        // the content library reads it.
        file << "]}}";
    }
    Engine::ContentLibrary content(folder);
    auto prefab = content.Load<Engine::Prefab>("big.prefab.json");
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("bench");
    for (auto _ : state) {
        Engine::SceneObject& root = scene.Instantiate(*prefab);
        benchmark::DoNotOptimize(&root);
        // Only the instantiation is timed. The loop steps no frames, so the destroy phase is
        // called by hand; the copies would otherwise pile up in the scene from one round to the
        // next.
        state.PauseTiming();
        scene.Destroy(root);
        scene.RunDestroyPhase();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Instantiate50ObjectPrefab)->Unit(benchmark::kMicrosecond);

// A persisted manager of typical size: a record of about 2 KB.
class BenchState : public Modules::Framework::GameState::Components::GameStateComponent {
public:
    std::string key;
    std::string text = std::string(2000, 'x');
    void LoadGameState() override {}
    void SaveGameState() override
    {
        // Goes through the current store, so one must be set before anything saves. Each component
        // writes its own key and then calls Save itself.
        Engine::PreferenceStore::Current().SetString(key, text);
        Engine::PreferenceStore::Current().Save();
    }
};

void BM_GameStateSaveOf10ComponentsToSqlite(benchmark::State& state)
{
    Lanternbrook::RegisterAllTypes();
    const auto folder = BenchFolder("save");
    auto opened = Engine::OpenPreferenceStore((folder / "save.db").string());
    // The store is owned by opened; the current store is just a pointer to it.
    Engine::PreferenceStore::SetCurrent(opened.store.get());
    {
        Engine::Runtime runtime;
        Engine::Scene& scene = runtime.CreateScene("bench");
        auto& manager = scene.CreateObject("state").AddComponent<Modules::Framework::GameState::Managers::GameStateManager>();
        // Distinct keys, record0 to record9, keep the components from overwriting each other.
        for (int i = 0; i < 10; ++i)
            scene.CreateObject("owner").AddComponent<BenchState>().key = "record" + std::to_string(i);
        int round = 0;
        for (auto _ : state) {
            for (auto* owner : scene.FindAll<BenchState>())
                owner->text[0] = static_cast<char>('a' + round % 26);
            ++round;
            manager.Save();
        }
    }
    // The order matters: the runtime is already gone with its block, then the current pointer is
    // cleared, then the store is closed, and only then is the folder with its database deleted.
    Engine::PreferenceStore::SetCurrent(nullptr);
    opened.store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameStateSaveOf10ComponentsToSqlite)->Unit(benchmark::kMicrosecond);

// The merge board's saved record: 60 tile entries and a few numbers, written and read the way the
// board does it (leniently).
Modules::Game::Merge::MergeGameState MakeBoardRecord()
{
    using Modules::Game::Merge::ResourceDataObject;
    static const char* names[] = { "Flowers", "Fruit", "Bakery", "Light", "Crafts", "FlowerPot", "Toolbox" };
    Modules::Game::Merge::MergeGameState record;
    for (int i = 0; i < 60; ++i) {
        ResourceDataObject& tile = record.resourceDataObjects[static_cast<size_t>(i)];
        // Leaves every fourth entry at its default, so 45 of the 60 are filled and the record
        // holds both kinds.
        if (i % 4 != 3) {
            tile = ResourceDataObject(names[i % 7], 1 + i % 6, i % 9 == 0);
            // The last two names, FlowerPot and Toolbox, get a life time and held resources. Entry
            // 5, for example, is a FlowerPot with second argument 6, life time 40 and 3 in hold.
            tile.sourceLifeTime = i % 7 >= 5 ? 40 : -1;
            tile.resourcesInHold = i % 7 >= 5 ? 3 : 0;
        }
    }
    record.slotLevels = { 3, 1, 7 };
    record.lastSaveTime = Engine::LocalDateTime::Parse("2026-12-23T08:15:00");
    return record;
}

void BM_BoardSizedRecordRoundTrip(benchmark::State& state)
{
    const Modules::Game::Merge::MergeGameState record = MakeBoardRecord();
    // Measured once outside the loop, so reporting the size adds nothing to the timing.
    state.counters["bytes"] = static_cast<double>(Modules::Game::Merge::WriteBoardRecord(record).size());
    for (auto _ : state) {
        // Writing and reading are timed together, and the record stays the same in every round.
        const std::string text = Modules::Game::Merge::WriteBoardRecord(record);
        auto parsed = Modules::Game::Merge::ReadBoardRecord(text);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_BoardSizedRecordRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
