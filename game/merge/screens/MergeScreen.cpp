/*
 * Places the tile holder to suit the display's shape and starts or resumes the board whenever the
 * screen is shown. Placement happens once, on creation; each Show then drives the game manager.
 * The first-launch flag links the shows: it tells the manager whether this is a first start and
 * decides whether a resume follows.
 */
#include "game/merge/screens/MergeScreen.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/MergeGameManager.h"

namespace Modules::Game::UI::Screens::Merge {

std::optional<MergeScreen::Placement> MergeScreen::FindPlacementForAspect(float aspect)
{
    // The wider limit is tested first because it also satisfies the lower one: 2.17 takes this
    // placement, 16:9 (1.78) the next, and 4:3 (1.33) none.
    if (aspect >= 2.0f)
        return Placement{ { -801.8f, -423.1f }, { 61.85f, -1.3f, 45.0f } };
    if (aspect >= 1.5f)
        return Placement{ { -801.0f, -423.0f }, { 61.8f, -2.8f, 44.03f } };
    return std::nullopt;
}

void MergeScreen::OnCreate()
{
    mergeManager = GetScene().FindFirst<Game::Merge::MergeGameManager>();
    isFirstLaunch = true;
    const Engine::Camera* camera = Engine::Camera::FindMain();
    // The main camera's aspect is preferred; the screen's own is used only when there is no main
    // camera.
    const float aspect = camera ? camera->GetAspect() : Engine::Screen::GetAspect();
    Engine::SceneObject* holder = tilesHolder.Get();
    if (const auto placement = FindPlacementForAspect(aspect); placement && holder) {
        if (auto* rect = holder->FindComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(placement->anchoredPosition);
        holder->GetTransform().SetLocalEulerAngles(placement->eulerAngles);
    }
}

void MergeScreen::Show()
{
    // The board's parts are live once the screen's object is active, so the board starts after.
    ScreenBehaviour::Show();
    // Looks again in case the manager was not in the scene when this screen was created.
    if (!mergeManager)
        mergeManager = GetScene().FindFirst<Game::Merge::MergeGameManager>();
    if (Game::Merge::MergeGameManager* manager = mergeManager.Get()) {
        manager->StartGame(isFirstLaunch);
        if (!isFirstLaunch)
            manager->ResumeAfterHidden();
    }
    // Cleared only after StartGame and the resume check have read it, or the first show would
    // count as a later one.
    isFirstLaunch = false;
}

void MergeScreen::Reflect(Engine::TypeBuilder<MergeScreen>& type)
{
    type.Base<Framework::UI::Screens::ScreenBehaviour>().Field("tilesHolder", &MergeScreen::tilesHolder);
}

} // namespace Modules::Game::UI::Screens::Merge
