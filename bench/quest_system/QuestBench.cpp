// The story engine's budgets: one quest manager update while a step runs, one step transition (the
// finished handler destroyed and the next one created in the same update), each at most 50 µs; and
// reading and checking a story of 3 chapters x 8 quests x 15 steps, at most 10 ms.

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/data_objects/steps/QuestStepDelay.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/quest_system/managers/QuestStateManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Modules::Game::QuestSystem;

void RegisterOnce()
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
}

// A story of one chapter with one quest of `steps` delay steps of `delay` seconds each.
std::shared_ptr<DataObjects::QuestChapterCollection> MakeDelayStory(int steps, float delay)
{
    auto quest = std::make_shared<DataObjects::QuestDefinition>();
    quest->questId = "q";
    for (int i = 0; i < steps; ++i) {
        auto step = std::make_shared<DataObjects::Steps::QuestStepDelay>();
        step->delay = delay;
        quest->steps.push_back(step);
    }
    auto chapter = std::make_shared<DataObjects::QuestChapterDefinition>();
    chapter->chapterId = "c";
    chapter->quests.push_back(quest);
    auto story = std::make_shared<DataObjects::QuestChapterCollection>();
    story->chapters.push_back(chapter);
    return story;
}

// The story's managers in a scene of their own, the quest started; frames run without drawing.
struct StoryScene {
    explicit StoryScene(std::shared_ptr<DataObjects::QuestChapterCollection> story)
    {
        RegisterOnce();
        Engine::PreferenceStore::SetCurrent(store.get());
        Engine::Scene& scene = runtime.CreateScene("story");
        Engine::SceneObject& object = scene.CreateObject("Story");
        object.AddComponent<Modules::Framework::Currency::Managers::CurrencyManager>();
        auto& quests = object.AddComponent<Managers::QuestStateManager>();
        auto& chapters = object.AddComponent<Managers::QuestChapterStateManager>();
        quests.questChapterCollection = story;
        chapters.questChapterCollection = story;
        object.AddComponent<::Framework::UI::Popups::PopupManager>();
        object.AddComponent<Modules::Framework::GameState::Managers::GameStateManager>();
        manager = &object.AddComponent<Managers::QuestManager>();
        manager->questChapterCollection = story;
        runtime.StepFrames(2);
        quests.MarkUnlocked("q", true);
        manager->StartQuest("q");
        runtime.StepFrames(3); // the first step runs
    }
    ~StoryScene() { Engine::PreferenceStore::SetCurrent(nullptr); }

    std::unique_ptr<Engine::PreferenceStore> store = Engine::OpenPreferenceStore(":memory:").store;
    Engine::Runtime runtime;
    Managers::QuestManager* manager = nullptr;
};

// A frame of the story while a long delay step waits: the manager's dispatch and the handler's check.
void BM_QuestManagerUpdateWhileAStepRuns(benchmark::State& state)
{
    Engine::LogCapture quiet;
    StoryScene story(MakeDelayStory(1, 1.0e9f));
    for (auto _ : state)
        story.runtime.StepFrame();
    state.SetLabel(story.manager->GetState() == DataObjects::QuestManagerState::QuestRunning ? "step running" : "NOT RUNNING");
}
BENCHMARK(BM_QuestManagerUpdateWhileAStepRuns)->Unit(benchmark::kMicrosecond);

// The frames of a quest of zero-delay steps, measured in pairs: in every pair one frame starts a
// step and one ends it, where the manager destroys the finished handler and creates the next.
void BM_QuestStepTransition(benchmark::State& state)
{
    Engine::LogCapture quiet;
    constexpr int StepCount = 20000;
    auto story = std::make_unique<StoryScene>(MakeDelayStory(StepCount, 0.0f));
    int64_t transitions = 0;
    for (auto _ : state) {
        const int before = story->manager->GetContext()->stepId;
        story->runtime.StepFrames(2);
        const auto* context = story->manager->GetContext();
        transitions += (context ? context->stepId : StepCount) - before;
        if (!context || context->stepId >= StepCount - 2) {
            // Near the end of the quest: a fresh one, off the clock.
            state.PauseTiming();
            story.reset();
            story = std::make_unique<StoryScene>(MakeDelayStory(StepCount, 0.0f));
            state.ResumeTiming();
        }
    }
    state.counters["transitions per pair of frames"] =
        benchmark::Counter(static_cast<double>(transitions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_QuestStepTransition)->Unit(benchmark::kMicrosecond);

// A story of 3 chapters x 8 quests x 15 steps: a collection file, a file per chapter with its quests
// and steps written in place, characters in files of their own; read from disk and checked.
std::filesystem::path WriteLargeStory()
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "lanternbrook-quest-bench";
    std::filesystem::create_directories(root / "story");
    for (const char* name : { "mira", "tobin" })
        std::ofstream(root / "story" / (std::string(name) + ".json"))
            << R"({"type": "QuestCharacterDefinition", "name": ")" << name
            << R"(", "images": [{"mood": "happy", "image": "emoji:👴", "gray": "emoji:👴?gray=1"}]})";
    std::string collection = R"({"type": "QuestChapterCollection", "chapters": [)";
    for (int c = 0; c < 3; ++c) {
        std::string chapter = R"({"type": "QuestChapterDefinition", "chapterId": "c)" + std::to_string(c) +
                              R"(", "title": "t", "subTitle": "s", "slug": "x", "thumbnail": "emoji:🏮", "quests": [)";
        for (int q = 0; q < 8; ++q) {
            const std::string id = "c" + std::to_string(c) + "q" + std::to_string(q);
            chapter += std::string(q ? "," : "") + R"({"type": "QuestDefinition", "questId": ")" + id +
                       R"(", "title": "t", "slug": "s", "questUnlockCondition": "UnlockOnComplete", "unlockOnComplete": ["x"],)" +
                       R"( "costs": {"currencyId": 2, "amount": 10}, "steps": [)";
            for (int s = 0; s < 15; ++s) {
                std::string step;
                switch (s % 3) {
                case 0:
                    step = R"({"type": "QuestStepStory", "characterLeft": "story/mira.json", "characterLeftMood": "happy",)"
                           R"( "characterRight": "story/tobin.json", "speaker": "SpeakerRight", "locaKey": "line"})";
                    break;
                case 1:
                    step = R"({"type": "QuestStepFade", "locaKey": "fade", "duration": 2, "hideWhenFinished": false})";
                    break;
                default:
                    step = R"({"type": "QuestStepDelay", "delay": 0.5})";
                    break;
                }
                chapter += (s ? "," : "") + step;
            }
            chapter += "]}";
        }
        chapter += "]}";
        std::ofstream(root / "story" / ("chapter" + std::to_string(c) + ".json")) << chapter;
        collection += std::string(c ? "," : "") + "\"story/chapter" + std::to_string(c) + ".json\"";
    }
    std::ofstream(root / "story" / "story.json") << collection << "]}";
    return root;
}

void BM_LoadAndValidateStory(benchmark::State& state)
{
    RegisterOnce();
    Engine::LogCapture quiet;
    const std::filesystem::path root = WriteLargeStory();
    for (auto _ : state) {
        Engine::ContentLibrary content(root);
        auto story = content.Load<DataObjects::QuestChapterCollection>("story/story.json");
        benchmark::DoNotOptimize(story->Validate());
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadAndValidateStory)->Unit(benchmark::kMillisecond);

} // namespace
