// The village map of the game scene, opened straight on the main mode (as `--start-mode main` does)
// on the virtual clock: one frame of the map with the camera gliding and the four characters
// walking, without drawing; drawing the main mode at 1280x720 through SDL's software renderer;
// a shortest path across the whole map; building the navigation graph of the map's content.
// The game's own content folder is found above the benchmark program (or named by LB_CONTENT).

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMap.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/character/components/CharacterComponent.h"
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeMoveActivity.h"
#include "game/world_map/components/WorldMapTileComponent.h"

#include "bench/support/BenchContent.h"
#include "bench/support/GameScreenRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Modules::Game::Character::Components::CharacterComponent;
using Modules::Game::WorldMap::Camera::Activities::WorldMapCameraFreeMoveActivity;

void RegisterOnce()
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    Engine::Log::SetStderrEnabled(false);
}

// The game scene with the services the game installs around it, opened on the main mode.
class MainModeRun {
public:
    explicit MainModeRun(Engine::ContentLibrary& content)
    {
        // A player who has begun the story: the main mode shows home rather than the first chapter.
        store.SetString("questchapterstates", R"({"items":[{"chapterId":"chapter1","unlocked":true}]})");
        run = std::make_unique<Bench::GameScreenRun>(content, "main", store);
    }

    Engine::Runtime& GetRuntime() { return run->GetRuntime(); }

    Engine::Scene* FindMapScene()
    {
        for (const auto& scene : GetRuntime().GetScenes())
            if (const Engine::SceneObject* map = scene->FindObjectByName("WorldMap"); map && scene->FindObjectByName("MainScreen"))
                return scene.get();
        return nullptr;
    }

private:
    Engine::MemoryPreferenceStore store;
    std::unique_ptr<Bench::GameScreenRun> run; // taken down before the store it plays on
};

// Keeps the four characters walking between far corners of the map and the camera gliding between
// two views, so every frame has walking, turning, animating and a camera on the move.
class Liveliness {
public:
    explicit Liveliness(Engine::Scene& scene)
    {
        characters = scene.FindAll<CharacterComponent>();
        freeMove = scene.FindFirst<WorldMapCameraFreeMoveActivity>();
    }
    bool IsComplete() const { return characters.size() >= 4 && freeMove; }

    void Keep()
    {
        static const glm::vec2 ends[] = { { -16.0f, -8.0f }, { 16.0f, -8.0f }, { -12.0f, 8.0f }, { 12.0f, -2.0f } };
        for (size_t i = 0; i < characters.size(); ++i) {
            Engine::NavAgent* agent = characters[i]->agent.Get();
            if (agent && !agent->HasPath())
                agent->SetDestination(ends[(i + turn[i]++) % 4]);
        }
        const glm::vec2 camera = glm::vec2(freeMove->GetTransform().GetPosition());
        if (glm::distance(camera, freeMove->dragTargetPosition) < 0.2f) {
            cameraTurn = !cameraTurn;
            freeMove->dragTargetPosition = cameraTurn ? glm::vec2(4.0f, -3.0f) : glm::vec2(-8.0f, -2.0f);
        }
    }

private:
    std::vector<CharacterComponent*> characters;
    WorldMapCameraFreeMoveActivity* freeMove = nullptr;
    size_t turn[8] = {};
    bool cameraTurn = false;
};

std::unique_ptr<Engine::ContentLibrary> LoadContent(benchmark::State& state)
{
    const std::filesystem::path folder = Bench::FindContentFolder();
    if (folder.empty()) {
        state.SkipWithError("no content folder with scenes/game.scene.json (set LB_CONTENT)");
        return nullptr;
    }
    Engine::SpriteFactory::Current().Clear();
    Engine::SpriteFactory::Current().SetContentRoot(folder);
    auto content = std::make_unique<Engine::ContentLibrary>(folder);
    content->LoadEverything();
    return content;
}

void BM_MainModeFrameWithoutDrawing(benchmark::State& state)
{
    RegisterOnce();
    auto content = LoadContent(state);
    if (!content)
        return;
    {
        MainModeRun run(*content);
        run.GetRuntime().StepFrames(3 * 60);
        Engine::Scene* scene = run.FindMapScene();
        if (!scene) {
            state.SkipWithError("the map did not come up in the main mode");
            return;
        }
        Liveliness lively(*scene);
        if (!lively.IsComplete()) {
            state.SkipWithError("the map has fewer than four characters or no main camera");
            return;
        }
        lively.Keep();
        run.GetRuntime().StepFrames(30);
        for (auto _ : state) {
            lively.Keep();
            run.GetRuntime().StepFrames(1);
        }
        state.counters["tiles"] = static_cast<double>(scene->FindAll<Modules::Game::WorldMap::Components::WorldMapTileComponent>().size());
    }
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_MainModeFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_MainModeDrawSoftware1280x720(benchmark::State& state)
{
    RegisterOnce();
    const std::filesystem::path folder = Bench::FindContentFolder();
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    Bench::OffscreenContent opened = Bench::OpenOffscreenContent(folder);
    if (!opened.display) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    {
        Engine::Renderer renderer(opened.display->GetDevice());
        MainModeRun run(*opened.content);
        run.GetRuntime().StepFrames(3 * 60);
        Engine::Scene* scene = run.FindMapScene();
        if (!scene) {
            state.SkipWithError("the map did not come up in the main mode");
            return;
        }
        // The argument is the camera's zoom: 5 the farthest (the start view), 3 the closest.
        if (auto* camera = scene->FindFirst<Modules::Game::WorldMap::Camera::WorldMapCameraMain>())
            camera->SetZoom(static_cast<float>(state.range(0)));
        run.GetRuntime().StepFrames(2);
        renderer.RenderFrame(); // makes the sprites and label textures once
        for (auto _ : state)
            renderer.RenderFrame();
        const Engine::RenderStats& stats = renderer.GetLastFrameStats();
        state.counters["items"] = stats.items;
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["drawables"] = static_cast<double>(renderer.GetLastDrawList().Size());
    }
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_MainModeDrawSoftware1280x720)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);

std::shared_ptr<const Engine::NavMap> LoadVillageNavigation(benchmark::State& state)
{
    RegisterOnce();
    const std::filesystem::path folder = Bench::FindContentFolder();
    Engine::ContentLibrary content(folder);
    auto map = content.Load<Engine::NavMap>("world_map/lanternbrook.nav.json");
    if (!map)
        state.SkipWithError("no world_map/lanternbrook.nav.json in the content folder");
    return map;
}

void BM_ShortestPathAcrossTheVillage(benchmark::State& state)
{
    const auto map = LoadVillageNavigation(state);
    if (!map)
        return;
    // From the courtyard's south-west corner over the bridge to the far end of the garden.
    const glm::vec2 from{ -18.5f, -9.5f }, to{ 18.5f, 9.5f };
    size_t corners = 0;
    for (auto _ : state) {
        const Engine::NavPath path = map->FindPath(from, to);
        corners = path.corners.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["nodes"] = static_cast<double>(map->GetNodeCount());
}
BENCHMARK(BM_ShortestPathAcrossTheVillage)->Unit(benchmark::kMicrosecond);

void BM_BuildVillageNavigationGraph(benchmark::State& state)
{
    const auto map = LoadVillageNavigation(state);
    if (!map)
        return;
    std::vector<std::vector<glm::vec2>> obstacles;
    for (size_t i = 0; i < map->GetObstacleCount(); ++i)
        obstacles.push_back(map->GetObstacle(i));
    for (auto _ : state) {
        Engine::NavMap built;
        benchmark::DoNotOptimize(built.Build(map->GetMaster(), obstacles));
    }
    state.counters["edges"] = static_cast<double>(map->GetGraphEdgeCount());
}
BENCHMARK(BM_BuildVillageNavigationGraph)->Unit(benchmark::kMicrosecond);

} // namespace
