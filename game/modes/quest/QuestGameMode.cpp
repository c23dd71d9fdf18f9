#include "game/modes/quest/QuestGameMode.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/modes/quest/QuestGameModeStartFirstChapterArgs.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/world_map/components/WorldMapComponent.h"

namespace Modules::Game::Modes::Quest {

using QuestSystem::DataObjects::QuestManagerState;

void QuestGameMode::Init()
{
    GameModeBehaviour::Init();
    Engine::Scene& scene = GetScene();
    gameModeManager = scene.FindFirst<Framework::GameModes::GameModeManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    screenManager = scene.FindFirst<Framework::UI::Screens::ScreenManager>();
    worldMap = scene.FindFirst<WorldMap::Components::WorldMapComponent>();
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
    if (WorldMap::Components::WorldMapComponent* map = worldMap.Get())
        map->GetSceneObject().SetActive(true);
    if (Framework::UI::Screens::ScreenManager* screens = screenManager.Get())
        screens->Show(screenId);
    QuestSystem::Managers::QuestManager* manager = questManager.Get();
    if (!manager)
        return;
    if (const auto* questArgs = dynamic_cast<const QuestGameModeArgs*>(args.get()))
        manager->StartQuest(questArgs->questId);
    else if (dynamic_cast<const QuestGameModeStartFirstChapterArgs*>(args.get()))
        manager->StartFirstChapter();
    isReturnPending = manager->GetState() == QuestManagerState::Idle;
}

void QuestGameMode::OnUpdate()
{
    if (!isReturnPending)
        return;
    isReturnPending = false;
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get();
        modes && questManager && questManager->GetState() == QuestManagerState::Idle)
        modes->SwitchTo("main");
}

void QuestGameMode::OnStateChange(const QuestSystem::Events::QuestManagerStateChangeEvent& change)
{
    if (change.stateCurrent != QuestManagerState::Idle)
        return;
    isReturnPending = false;
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get())
        modes->SwitchTo("main");
}

void QuestGameMode::Reflect(Engine::TypeBuilder<QuestGameMode>& type)
{
    type.Field("screenId", &QuestGameMode::screenId);
}

} // namespace Modules::Game::Modes::Quest
