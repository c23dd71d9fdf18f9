#include "game/merge/modes/MergeGameMode.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldRules.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/merge/MergeGameCamera.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeTutorial.h"
#include "game/world_map/components/WorldMapComponent.h"

#include <algorithm>

namespace Modules::Game::Modes::Merge {

namespace {

// The merge camera is usually switched off, so the search looks at inactive objects too.
Engine::SceneObject* FindCameraObject(const Engine::Scene& scene)
{
    for (Engine::SceneObject* root : scene.GetRoots())
        if (auto* camera = root->FindComponentInChildren<Game::Merge::MergeGameCamera>(true))
            return &camera->GetSceneObject();
    return nullptr;
}

} // namespace

void MergeGameMode::Init()
{
    GameModeBehaviour::Init();
    screenManager = GetScene().FindFirst<Framework::UI::Screens::ScreenManager>();
    mergeGameCamera = FindCameraObject(GetScene());
    SetCameraActive(false);
    const auto hideWhileActive = [this](Engine::SceneObject& object) {
        const Engine::Ref<Engine::SceneObject> handle(&object);
        if (std::find(hiddenWhileActive.begin(), hiddenWhileActive.end(), handle) == hiddenWhileActive.end())
            hiddenWhileActive.push_back(handle);
    };
    // The board hides the village map while it is shown, and every other camera with it: the board's
    // camera is the one that draws and the one the pointer goes through, however the board was opened.
    if (auto* map = GetScene().FindFirst<WorldMap::Components::WorldMapComponent>())
        hideWhileActive(map->GetSceneObject());
    for (Engine::SceneObject* root : GetScene().GetRoots())
        for (Engine::Camera* camera : root->FindComponentsInChildren<Engine::Camera>(true))
            if (&camera->GetSceneObject() != mergeGameCamera.Get())
                hideWhileActive(camera->GetSceneObject());
}

void MergeGameMode::SetCameraActive(bool isActive)
{
    if (Engine::SceneObject* camera = mergeGameCamera.Get())
        camera->SetActive(isActive);
}

void MergeGameMode::Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args)
{
    GameModeBehaviour::Activate(std::move(args));
    SetCameraActive(true);
    for (const auto& object : hiddenWhileActive)
        if (Engine::SceneObject* live = object.Get())
            live->SetActive(false);
    StartRoutine(ProceedToMergeGame());
}

bool MergeGameMode::Back()
{
    auto* modes = GetScene().FindFirst<Framework::GameModes::GameModeManager>();
    if (!modes || !modes->FindById("main"))
        return false;
    // Going home in the middle of a guided step would start the visit over on the next one.
    using HoleSpot = Game::Merge::MergeTutorial::HoleSpot;
    if (const auto* guide = GetScene().FindFirst<Game::Merge::MergeTutorial>();
        guide && guide->IsGuiding() && guide->GetHoleSpot() != HoleSpot::HomeButton)
        return false;
    // During the loading screen the board has not started; leaving drops the pending switch.
    if (auto* board = GetScene().FindFirst<Game::Merge::MergeGameManager>(); board && board->IsLoaded())
        board->Save();
    modes->SwitchTo("main");
    return true;
}

void MergeGameMode::Deactivate()
{
    // Deactivating the mode's object stops its routines, so a pending switch to the board is dropped.
    GameModeBehaviour::Deactivate();
    StopAllRoutines();
    SetCameraActive(false);
    // The screens are not children of the mode: left shown, the board would go on taking pointer
    // input and ticking under the home screen.
    if (auto* screens = screenManager.Get()) {
        screens->Hide(loadingScreenId);
        screens->Hide(screenId);
    }
}

Engine::Routine MergeGameMode::ProceedToMergeGame()
{
    if (auto* screens = screenManager.Get())
        screens->Show(loadingScreenId);
    co_await Engine::WaitSeconds{ loadingDuration };
    if (auto* screens = screenManager.Get())
        screens->Show(screenId);
}

void MergeGameMode::Reflect(Engine::TypeBuilder<MergeGameMode>& type)
{
    type.Base<Framework::GameModes::GameModeBehaviour>()
        .Field("loadingScreenId", &MergeGameMode::loadingScreenId)
        .Field("loadingDuration", &MergeGameMode::loadingDuration,
               Engine::Rules::NonNegative<float>("a time of 0 seconds or more"))
        .Field("screenId", &MergeGameMode::screenId)
        .Field("hiddenWhileActive", &MergeGameMode::hiddenWhileActive);
}

} // namespace Modules::Game::Modes::Merge
