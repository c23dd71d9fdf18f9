/*
 * Runs a story on the map and lets the quest manager's state decide when to leave. Activate shows
 * the map, quest screen and story camera, then asks the manager to start what the arguments name.
 * Once a story runs, the subscription made in Init returns to "main" when the manager reports
 * Idle. If the manager is still Idle right after Activate, isReturnPending makes the next OnUpdate
 * do the same. Deactivate gives the view back to the main camera.
 */
#include "game/modes/quest/QuestGameMode.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/modes/ModeSceneHelpers.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/modes/quest/QuestGameModeStartFirstChapterArgs.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"
#include "game/world_map/components/WorldMapComponent.h"

namespace Modules::Game::Modes::Quest {
namespace {

using QuestSystem::DataObjects::QuestManagerState;

} // namespace

void QuestGameMode::Init()
{
    GameModeBehaviour::Init();
    Engine::Scene& scene = GetScene();
    gameModeManager = scene.FindFirst<Framework::GameModes::GameModeManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    screenManager = scene.FindFirst<Framework::UI::Screens::ScreenManager>();
    worldMap = FindIncludingInactive<WorldMap::Components::WorldMapComponent>(scene);
    worldMapCameraMain = FindIncludingInactive<WorldMap::Camera::WorldMapCameraMain>(scene);
    worldMapCameraQuest = FindIncludingInactive<WorldMap::Camera::WorldMapCameraQuest>(scene);
    // The story's camera starts switched off, and Activate turns it on when a story is shown.
    SetObjectActive(worldMapCameraQuest.Get(), false);
    if (QuestSystem::Managers::QuestManager* manager = questManager.Get()) {
        Engine::Ref<QuestGameMode> self(this);
        stateSubscription = manager->onStateChange.Subscribe(
            [self](const QuestSystem::Events::QuestManagerStateChangeEvent& change) {
                if (QuestGameMode* mode = self.Get())
                    mode->OnStateChange(change);
            });
    }
}

void QuestGameMode::Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args)
{
    GameModeBehaviour::Activate(args);
    SetObjectActive(worldMap.Get(), true);
    if (Framework::UI::Screens::ScreenManager* screens = screenManager.Get())
        screens->Show(screenId);
    SetObjectActive(worldMapCameraQuest.Get(), true);
    QuestSystem::Managers::QuestManager* manager = questManager.Get();
    if (!manager)
        return;
    // The type of the argument chooses what to start. Null or any other type fails both casts, so
    // nothing new is started, and a story that is already running simply goes on.
    if (const auto* questArgs = dynamic_cast<const QuestGameModeArgs*>(args.get()))
        manager->StartQuest(questArgs->questId);
    else if (dynamic_cast<const QuestGameModeStartFirstChapterArgs*>(args.get()))
        manager->StartFirstChapter();
    // Must be read after the start calls: Idle at this point means that nothing is running. The
    // return is left to OnUpdate, so no further mode change is asked for from inside this
    // Activate.
    isReturnPending = manager->GetState() == QuestManagerState::Idle;
}

void QuestGameMode::Deactivate()
{
    GameModeBehaviour::Deactivate();
    SetObjectActive(worldMapCameraQuest.Get(), false);
    // The player's camera goes on from where the story left the view.
    auto* main = worldMapCameraMain.Get();
    auto* quest = worldMapCameraQuest.Get();
    if (main && quest) {
        main->SetPosition(quest->GetPosition());
        main->SetZoom(quest->GetZoom());
    }
}

void QuestGameMode::OnUpdate()
{
    if (!isReturnPending)
        return;
    // Cleared first, so the return is tried once and not on each later update.
    isReturnPending = false;
    // The state is read again because a story may have begun since Activate set the flag; in that
    // case the mode stays.
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get();
        modes && questManager && questManager->GetState() == QuestManagerState::Idle)
        modes->SwitchTo("main");
}

void QuestGameMode::OnStateChange(const QuestSystem::Events::QuestManagerStateChangeEvent& change)
{
    if (change.stateCurrent != QuestManagerState::Idle)
        return;
    // Drops a return that is still waiting, so OnUpdate does not ask for "main" a second time.
    isReturnPending = false;
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get())
        modes->SwitchTo("main");
}

void QuestGameMode::Reflect(Engine::TypeBuilder<QuestGameMode>& type)
{
    type.Field("screenId", &QuestGameMode::screenId);
}

} // namespace Modules::Game::Modes::Quest
