/*
 * Loads the named scene in the background and displays its progress. OnStart launches
 * LoadSequence, which starts the load and then polls it once a frame, storing the value in the
 * progress field that Refresh draws. The sequence reaches the load only through the three
 * functions of a Load, so a supplied starter can stand in for the runtime.
 */
#include "framework/ui/screens/loading/LoadingScreen.h"

#include "engine/content/ContentLibrary.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneLoadOperation.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/ProgressBar.h"

#include <cmath>

namespace Modules::Framework::UI::Screens::Loading {

namespace {
// The load rests here until activation is allowed.
constexpr float ActivationProgress = 0.9f;
} // namespace

void LoadingScreen::OnStart()
{
    Refresh();
    StartRoutine(LoadSequence(sceneName));
}

void LoadingScreen::OnUpdate() { Refresh(); }

void LoadingScreen::Refresh()
{
    Widgets::ProgressBar::ProgressBar* bar = progressBar.Get();
    if (!bar)
        return;
    bar->progress = progress;
    if (Engine::Label* label = text.Get())
        label->SetText(FormatPercent(progress));
}

std::string LoadingScreen::FormatPercent(float value)
{
    // Rounding matters at the resting point: 0.9f is slightly below 0.9 as a double, so cutting
    // off the fraction would show 89% instead of 90%.
    return std::to_string(std::lround(static_cast<double>(value) * 100.0)) + "%";
}

LoadingScreen::Load LoadingScreen::StartLoad(const std::string& name)
{
    if (loadStarter)
        return loadStarter(name);
    // The loading scene hands over to the game: the new scene replaces every other.
    auto operation = Engine::Runtime::FindCurrent()->LoadSceneAsync(Engine::ContentLibrary::Current(), name, true);
    // Each function holds its own copy of the operation handle, since the local one is gone once
    // StartLoad returns.
    return { [operation] { return operation->GetProgress(); }, [operation] { return operation->IsDone(); },
             [operation] { operation->SetActivationAllowed(true); } };
}

// The name is taken by value because the routine goes on after the call that created it has
// returned.
Engine::Routine LoadingScreen::LoadSequence(std::string name)
{
    co_await Engine::NextFrame{};
    const Load load = StartLoad(name);
    while (!load.isDone()) {
        progress = load.progress();
        Refresh();
        // This stays true on later frames, so allowActivation may be called repeatedly until
        // isDone answers true.
        if (progress >= ActivationProgress)
            load.allowActivation();
        co_await Engine::NextFrame{};
    }
}

void LoadingScreen::Reflect(Engine::TypeBuilder<LoadingScreen>& type)
{
    type.Field("progressBar", &LoadingScreen::progressBar)
        .Field("text", &LoadingScreen::text)
        .Field("progress", &LoadingScreen::progress)
        .Field("sceneName", &LoadingScreen::sceneName);
}

} // namespace Modules::Framework::UI::Screens::Loading
