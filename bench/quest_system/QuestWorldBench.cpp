// The story on the map: opening the quest book (building both pages and their items) within 2 ms,
// and one frame of the quest mode, without drawing, with the story's camera gliding, a character
// walking, a speech bubble up and a decoration animating, within 150 µs. Both run in the real game
// scene of a returning player.

#include "app/RegisterTypes.h"
#include "bench/support/BenchContent.h"
#include "bench/support/GameScreenRun.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/character/components/CharacterBubbleComponent.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/managers/CharacterManager.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPageItem.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

void RegisterOnce()
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    Engine::Log::SetStderrEnabled(false);
}

// The game scene of a player who has begun the story, opened at home.
class HomeRun {
public:
    explicit HomeRun(Engine::ContentLibrary& content)
    {
        store.SetString("questchapterstates", R"({"items":[{"chapterId":"chapter1","unlocked":true}]})");
        store.SetString("queststates", R"({"items":[{"questId":"c1_intro","unlocked":true,"complete":true},)"
                                       R"({"questId":"c1_rubble","unlocked":true}]})");
        store.SetString("currency_state", R"({"items":[{"currencyId":2,"amount":1000}]})");
        run = std::make_unique<Bench::GameScreenRun>(content, "main", store);
        GetRuntime().StepFrames(3 * 60);
        for (const auto& loaded : GetRuntime().GetScenes())
            if (loaded->FindFirst<Modules::Framework::GameModes::GameModeManager>())
                scene = loaded.get();
    }

    Engine::Runtime& GetRuntime() { return run->GetRuntime(); }

    Engine::Scene* scene = nullptr;

private:
    Engine::MemoryPreferenceStore store;
    std::unique_ptr<Bench::GameScreenRun> run; // taken down before the store it plays on
};

std::unique_ptr<Engine::ContentLibrary> LoadContent()
{
    const auto folder = Bench::FindContentFolder();
    Engine::SpriteFactory::Current().Clear();
    Engine::SpriteFactory::Current().SetContentRoot(folder);
    auto content = std::make_unique<Engine::ContentLibrary>(folder);
    content->LoadEverything();
    return content;
}

// The frames of opening the book (the popup created, then its pages, then their items) less the same
// frames of the game without it, so what is timed is the book's own work.
void BM_OpenQuestBook(benchmark::State& state)
{
    RegisterOnce();
    auto content = LoadContent();
    {
        HomeRun run(*content);
        auto* popups = run.scene ? run.scene->FindFirst<::Framework::UI::Popups::PopupManager>() : nullptr;
        if (!popups) {
            state.SkipWithError("the game did not come up");
            return;
        }
        constexpr int Frames = 3;
        for (auto _ : state) {
            const auto plainStart = Clock::now();
            run.GetRuntime().StepFrames(Frames);
            const auto plain = Clock::now() - plainStart;
            const auto openStart = Clock::now();
            popups->Show("questbook");
            run.GetRuntime().StepFrames(Frames);
            const auto open = Clock::now() - openStart;
            if (run.scene->FindAll<Modules::Game::QuestSystem::UI::Popups::QuestBook::QuestBookPageItem>().empty()) {
                state.SkipWithError("the book lists no quest");
                break;
            }
            popups->HideAll();
            run.GetRuntime().StepFrames(60); // slid out and destroyed, untimed
            state.SetIterationTime(std::chrono::duration<double>(open - plain).count());
        }
    }
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_OpenQuestBook)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A quest under way (its first dialogue waiting for a tap), while the story's camera glides between
// the well and the stage, Tobin walks between far ends of the map, Pip's bubble is up and the bench
// keeps playing its change animation.
void BM_QuestModeFrameWithoutDrawing(benchmark::State& state)
{
    RegisterOnce();
    auto content = LoadContent();
    {
        HomeRun run(*content);
        Engine::Scene* scene = run.scene;
        auto* modes = scene ? scene->FindFirst<Modules::Framework::GameModes::GameModeManager>() : nullptr;
        if (!modes) {
            state.SkipWithError("the game did not come up");
            return;
        }
        modes->SwitchTo("quest", std::make_shared<Modules::Game::Modes::Quest::QuestGameModeArgs>("c1_rubble"));
        run.GetRuntime().StepFrames(30);
        auto* camera = scene->FindFirst<Modules::Game::WorldMap::Camera::WorldMapCameraQuest>();
        auto* characters = scene->FindFirst<Modules::Game::Character::Managers::CharacterManager>();
        auto* tobin = characters ? characters->FindById("tobin") : nullptr;
        auto* pip = characters ? characters->FindById("pip") : nullptr;
        Engine::SceneObject* well = scene->FindObjectByName("Well");
        Engine::SceneObject* stage = scene->FindObjectByName("Stage");
        Engine::SceneObject* benchObject = scene->FindObjectByName("Bench");
        auto* bench = benchObject ? benchObject->FindComponent<Modules::Game::DecorationSystem::Components::DecorationAsset>() : nullptr;
        if (!camera || !tobin || !pip || !pip->bubble || !well || !stage || !bench || modes->FindActiveGameMode()->gameModeId != "quest") {
            state.SkipWithError("the quest mode, its camera, Tobin, Pip, the well, the stage or the bench is missing");
            return;
        }
        bool toStage = false;
        // Shared with the animation's completion, which may come as the scene is taken down.
        auto isChanging = std::make_shared<bool>(false);
        int turn = 0;
        const glm::vec2 ends[] = { { -16.0f, -8.0f }, { 12.0f, -2.0f } };
        auto keep = [&] {
            const glm::vec2 target(toStage ? stage->GetTransform().GetPosition() : well->GetTransform().GetPosition());
            if (glm::distance(camera->GetPosition(), target) < 0.3f) {
                toStage = !toStage;
                camera->MoveToTarget(toStage ? stage : well, false);
            }
            if (Engine::NavAgent* agent = tobin->agent.Get(); agent && !agent->HasPath())
                agent->SetDestination(ends[turn++ % 2]);
            if (!pip->bubble->GetSceneObject().IsActiveInHierarchy())
                pip->bubble->Show("Heave ho! Off with the rubble!", 5.0f);
            if (!*isChanging) {
                *isChanging = true;
                bench->PlayChangeAnimation([isChanging] { *isChanging = false; });
            }
        };
        camera->MoveToTarget(stage, false);
        toStage = true;
        keep();
        run.GetRuntime().StepFrames(30);
        for (auto _ : state) {
            keep();
            run.GetRuntime().StepFrames(1);
        }
    }
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_QuestModeFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

} // namespace
