/*
 * Forwards a mode change to the scene's GameModeManager, with the target taken from the authored
 * field or passed by the caller. The manager is looked up once, at creation, and that reference
 * serves all later calls.
 */
#include "framework/game_modes/GameModeSwitcher.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"

namespace Modules::Framework::GameModes {

void GameModeSwitcher::OnCreate() { gameModeManager = GetScene().FindFirst<GameModeManager>(); }

void GameModeSwitcher::Switch() { SwitchToMode(gameModeId); }

void GameModeSwitcher::SwitchToMode(const std::string& id)
{
    auto* manager = gameModeManager.Get();
    if (!manager) {
        Engine::Log::Warning("No game mode manager to switch to: " + id);
        return;
    }
    // No args are passed, so the target mode is activated with null.
    manager->SwitchTo(id);
}

void GameModeSwitcher::Reflect(Engine::TypeBuilder<GameModeSwitcher>& type)
{
    type.Field("gameModeId", &GameModeSwitcher::gameModeId)
        .Method("Switch", &GameModeSwitcher::Switch)
        .Method("SwitchToMode", &GameModeSwitcher::SwitchToMode);
}

} // namespace Modules::Framework::GameModes
