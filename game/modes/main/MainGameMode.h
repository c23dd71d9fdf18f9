#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/game_modes/GameModeBehaviour.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
namespace Events {
class GameModeChangeEvent;
}
} // namespace Modules::Framework::GameModes
namespace Modules::Framework::GameState::Managers {
class GameStateManager;
}
namespace Modules::Framework::UI::Screens {
class ScreenManager;
}
namespace Modules::Game::WorldMap::Components {
class WorldMapComponent;
}
namespace Modules::Game::WorldMap::Camera {
class WorldMapCameraMain;
class WorldMapCameraQuest;
} // namespace Modules::Game::WorldMap::Camera
namespace Modules::Game::Character::Components {
class CharacterComponent;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}

namespace Modules::Game::Modes::Main {

// The player's home: the village map seen through the main camera, with the main screen over it.
// Its template comes before the quest mode's in the game mode manager's list: the quest mode switches
// the story's camera off when it is built. A tap on the map sends the player's character walking
// there. Coming back to it from the story or
// the dream board saves all game state, so what was earned there is kept even if the game ends
// before the next save.
//   {"type": "MainGameMode", "gameModeId": "main", "screenId": "main", "playerCharacterId": "mira"}
class MainGameMode : public Framework::GameModes::GameModeBehaviour {
public:
    std::string screenId = "main";
    // Which character the player walks; the first character of the scene when none has this id.
    std::string playerCharacterId = "mira";
    // A press that moves farther than this (screen pixels) before it is let go is a drag of the
    // map, not a tap.
    float tapSlop = 12.0f;

    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
    Engine::Ref<Framework::GameState::Managers::GameStateManager> gameStateManager;
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    Engine::Ref<QuestSystem::Managers::QuestManager> questManager;
    Engine::Ref<WorldMap::Components::WorldMapComponent> worldMap;
    Engine::Ref<WorldMap::Camera::WorldMapCameraMain> worldMapCameraMain;
    Engine::Ref<WorldMap::Camera::WorldMapCameraQuest> worldMapCameraQuest;
    Engine::Ref<Character::Components::CharacterComponent> characterComponent;

    void Init() override;
    // Shows the map, its main camera and the main screen. A new player, for whom no chapter of the
    // story is open yet, goes on at once into the story's first chapter instead.
    void Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args) override;
    // Switches the main camera off and hands its view to the quest camera.
    void Deactivate() override;
    // Saves all game state when the change comes from "quest" or "merge" to this mode.
    void OnGameModeChange(const Framework::GameModes::Events::GameModeChangeEvent& change);

    static void Reflect(Engine::TypeBuilder<MainGameMode>& type);

protected:
    void OnUpdate() override;

private:
    void UpdateTapToWalk();

    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Subscription changeSubscription;
    bool isTapPending = false; // a press on the map that has not moved beyond tapSlop
    glm::vec2 tapStart{ 0.0f };
};

} // namespace Modules::Game::Modes::Main
