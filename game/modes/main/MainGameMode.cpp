#include "game/modes/main/MainGameMode.h"

#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/game_state/GameStateManager.h"

namespace Modules::Game::Modes::Main {

using Framework::GameModes::Events::GameModeChangeEvent;

void MainGameMode::Init()
{
    GameModeBehaviour::Init();
    gameStateManager = GetScene().FindFirst<Framework::GameState::Managers::GameStateManager>();
    // The modes are built from templates at run time, so the mode change reaches this mode by a
    // subscription rather than an authored listener.
    gameModeManager = GetScene().FindFirst<Framework::GameModes::GameModeManager>();
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get(); modes && !changeSubscription.IsConnected()) {
        Engine::Ref<MainGameMode> self(this);
        changeSubscription = modes->onChange.Subscribe([self](const GameModeChangeEvent& change) {
            if (MainGameMode* mode = self.Get())
                mode->OnGameModeChange(change);
        });
    }
}

void MainGameMode::OnGameModeChange(const GameModeChangeEvent& change)
{
    const bool isReturn = change.gameModeIdPrevious == "quest" || change.gameModeIdPrevious == "merge";
    if (!isReturn || change.gameModeIdCurrent != gameModeId)
        return;
    if (!gameStateManager)
        gameStateManager = GetScene().FindFirst<Framework::GameState::Managers::GameStateManager>();
    if (Framework::GameState::Managers::GameStateManager* gameState = gameStateManager.Get())
        gameState->Save();
}

void MainGameMode::OnDestroy() { changeSubscription.Reset(); }

} // namespace Modules::Game::Modes::Main
