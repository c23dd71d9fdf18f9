#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/game_modes/GameModeBehaviour.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::UI::Screens {
class ScreenManager;
}
namespace Modules::Game::QuestSystem::Events {
class QuestManagerStateChangeEvent;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}
namespace Modules::Game::WorldMap::Components {
class WorldMapComponent;
}
namespace Modules::Game::WorldMap::Camera {
class WorldMapCameraMain;
class WorldMapCameraQuest;
} // namespace Modules::Game::WorldMap::Camera

namespace Modules::Game::Modes::Quest {

// "quest": the map while a story runs. It shows the quest screen and the map through the story's own
// camera (which takes over the player's view and hands it back), starts the quest or the first
// chapter it was asked for, and returns to "main" whenever the quest manager falls idle. When it was
// given nothing that could start (no argument, an unknown quest or chapter) it returns to "main" on
// its next frame, so the player is never left on an empty story screen.
class QuestGameMode : public Framework::GameModes::GameModeBehaviour {
public:
    std::string screenId = "quest";
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
    Engine::Ref<QuestSystem::Managers::QuestManager> questManager;
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    Engine::Ref<WorldMap::Components::WorldMapComponent> worldMap;
    Engine::Ref<WorldMap::Camera::WorldMapCameraMain> worldMapCameraMain;
    Engine::Ref<WorldMap::Camera::WorldMapCameraQuest> worldMapCameraQuest;

    void Init() override;
    void Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args) override;
    void Deactivate() override;
    void OnStateChange(const QuestSystem::Events::QuestManagerStateChangeEvent& change);

    static void Reflect(Engine::TypeBuilder<QuestGameMode>& type);

protected:
    void OnUpdate() override;

private:
    // Stays for the rest of the game, also while the mode is not active.
    Engine::Subscription stateSubscription;
    bool isReturnPending = false;
};

} // namespace Modules::Game::Modes::Quest
