// One frame of the dream board while its guided first visit runs, without drawing: the game scene as
// it ships, opened on the merge mode on a fresh save, at the lesson of the first merge. The overlay
// and its hole are up (the hole is fitted to its tiles every frame), the hand moves across the pair
// and the text box types; each time the text is out it starts again, so every measured frame types.

#include "app/RegisterTypes.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "framework/ui/widgets/TypeWriter.h"
#include "game/merge/MergeTutorial.h"

#include "bench/support/BenchContent.h"

#include <benchmark/benchmark.h>

namespace {

using Modules::Game::Merge::MergeTutorial;

Engine::RuntimeOptions MakeOptions()
{
    Engine::RuntimeOptions options;
    options.useVirtualClock = true;
    options.frameTime = 1.0 / 60.0;
    options.startModeId = "merge";
    return options;
}

MergeTutorial* FindTutorial(Engine::Runtime& runtime)
{
    for (const auto& scene : runtime.GetScenes())
        if (auto* tutorial = scene->FindFirst<MergeTutorial>())
            return tutorial;
    return nullptr;
}

void BM_MergeTutorialFrame(benchmark::State& state)
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    Engine::Log::SetStderrEnabled(false);
    Engine::ContentLibrary content(Bench::FindContentFolder());
    Engine::MemoryPreferenceStore store;
    Engine::ContentLibrary::SetCurrent(&content);
    Engine::PreferenceStore::SetCurrent(&store);
    Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
    Engine::Audio::Initialize({ .useDevice = false });
    {
        Engine::Runtime runtime(MakeOptions());
        Engine::Input::Install(runtime);
        Engine::TweenManager::Install(runtime);
        runtime.LoadScene(content, "game");
        runtime.StepSeconds(6.0); // the loading screen, the board, the welcome typed out
        MergeTutorial* tutorial = FindTutorial(runtime);
        if (!tutorial || !tutorial->tapToContinueButton) {
            state.SkipWithError("the merge tutorial did not start");
        } else {
            tutorial->tapToContinueButton->Press();
            runtime.StepSeconds(1.0);
            auto* writer = tutorial->textBoxWriter.Get();
            if (tutorial->GetChapter() != 2 || !writer) {
                state.SkipWithError("the tutorial did not reach the first merge");
            } else {
                const std::string text = writer->textToWrite;
                for (auto _ : state) {
                    if (!writer->IsWriting())
                        writer->WriteText(text);
                    runtime.StepFrame();
                }
            }
        }
        runtime.Quit();
        Engine::Input::Reset();
        for (const auto& scene : runtime.GetScenes())
            scene->DestroyAll();
    }
    Engine::Audio::Shutdown();
    Engine::Calendar::UseSystemClock();
    Engine::PreferenceStore::SetCurrent(nullptr);
    Engine::ContentLibrary::SetCurrent(nullptr);
}
BENCHMARK(BM_MergeTutorialFrame)->Unit(benchmark::kMicrosecond);

} // namespace
