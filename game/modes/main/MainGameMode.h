#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/game_modes/GameModeBehaviour.h"

namespace Modules::Framework::GameModes {
class GameModeManager;
namespace Events {
class GameModeChangeEvent;
}
} // namespace Modules::Framework::GameModes
namespace Modules::Framework::GameState::Managers {
class GameStateManager;
}

namespace Modules::Game::Modes::Main {

// The player's home. Coming back to it from the story or the dream board saves all game state, so
// what was earned there is kept even if the game ends before the next save.
class MainGameMode : public Framework::GameModes::GameModeBehaviour {
public:
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
    Engine::Ref<Framework::GameState::Managers::GameStateManager> gameStateManager;

    void Init() override;
    // Saves all game state when the change comes from "quest" or "merge" to this mode.
    void OnGameModeChange(const Framework::GameModes::Events::GameModeChangeEvent& change);

protected:
    void OnDestroy() override;

private:
    Engine::Subscription changeSubscription;
};

} // namespace Modules::Game::Modes::Main
