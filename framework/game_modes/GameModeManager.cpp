/*
 * Clones the mode prefabs on the first frame, then moves the game from one mode to another and
 * tells listeners about it. InitGameModes has to fill gameModes before SwitchTo, Exists or
 * FindById can find a mode. No record of the current mode is kept here: SwitchTo asks the modes
 * themselves through IsActive, so the mode objects' own state decides what gets deactivated.
 */
#include "framework/game_modes/GameModeManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Abbreviate.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeArgs.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeMessages.h"

namespace Modules::Framework::GameModes {

void GameModeManager::OnStart() { InitGameModes(); }

void GameModeManager::OnDestroy()
{
    onActivate.RemoveAllListeners();
    onDeactivate.RemoveAllListeners();
    onChange.RemoveAllListeners();
}

void GameModeManager::InitGameModes()
{
    for (const auto& prefab : gameModePrefabs) {
        if (!prefab)
            continue;
        const Engine::TypeInfo* modeType = Engine::TypeRegistry::Global().Find<GameModeBehaviour>();
        // The component is looked for on the prefab's root before cloning, so a template without a
        // mode leaves no stray object in the scene, and the mode pointer taken from the clone
        // below can be used without a null test.
        if (!modeType || !prefab->RootHasComponent(*modeType)) {
            const std::string name = prefab->roots.empty() ? prefab->GetPath() : prefab->GetRoot().name;
            Engine::Log::Warning(GameModeMessages::MissingGameModeBehaviour(name));
            continue;
        }
        Engine::SceneObject& clone = GetScene().Instantiate(*prefab, &GetSceneObject());
        GameModeBehaviour* mode = clone.FindComponent<GameModeBehaviour>();
        mode->Init();
        gameModes.emplace_back(mode);
    }
    Engine::Runtime* runtime = Engine::Runtime::FindCurrent();
    // Without a current runtime the id stays empty and the default mode is used. A non-empty id
    // therefore implies a runtime, which is why the Fail call below needs no null test.
    const std::string startModeId = runtime ? runtime->GetStartModeId() : std::string();
    if (!startModeId.empty() && !Exists(startModeId)) {
        // A tester asked for a mode this game does not have: the run stops with the list of the
        // modes there are, rather than start elsewhere without a word. The default mode still
        // starts, so the scene is whole for the frame in which the run ends.
        std::string known;
        for (const GameModeBehaviour* mode : GetGameModes())
            known += (known.empty() ? "" : ", ") + mode->gameModeId;
        runtime->Fail("--start-mode: \"" + Engine::Abbreviate(startModeId) + "\" is not a game mode (the modes are " +
                      known + ")");
    }
    // If neither the start mode nor the default exists, no switch happens and no event is raised.
    if (!startModeId.empty() && Exists(startModeId))
        SwitchTo(startModeId, nullptr);
    else if (Exists(defaultGameModeId))
        SwitchTo(defaultGameModeId, nullptr);
}

// Going from "map" to "board" raises onDeactivate("map"), onActivate("board") and then
// onChange("map", "board"). Switching to the mode that is already active skips Deactivate but runs
// Activate again with the new args, and onChange carries "" as the previous mode. An unknown id
// still deactivates the active mode and ends in onChange("map", "").
void GameModeManager::SwitchTo(const std::string& gameModeId, std::shared_ptr<GameModeArgs> args)
{
    GameModeBehaviour* active = FindActiveGameMode();
    std::string previous;
    if (active && active->gameModeId != gameModeId) {
        previous = active->gameModeId;
        active->Deactivate();
        onDeactivate.Invoke(Events::GameModeDeactivateEvent(previous));
    }

    GameModeBehaviour* target = FindById(gameModeId);
    std::string current;
    if (target) {
        current = target->gameModeId;
        target->Activate(std::move(args));
        onActivate.Invoke(Events::GameModeActivateEvent(gameModeId));
    }
    onChange.Invoke(Events::GameModeChangeEvent(previous, current));
}

bool GameModeManager::Exists(const std::string& gameModeId) const { return FindById(gameModeId) != nullptr; }

std::vector<GameModeBehaviour*> GameModeManager::GetGameModes() const
{
    std::vector<GameModeBehaviour*> live;
    for (const auto& mode : gameModes)
        if (GameModeBehaviour* alive = mode.Get())
            live.push_back(alive);
    return live;
}

// When two modes share an id, the one built first is found.
GameModeBehaviour* GameModeManager::FindById(const std::string& gameModeId) const
{
    for (const auto& mode : gameModes)
        if (GameModeBehaviour* alive = mode.Get(); alive && alive->gameModeId == gameModeId)
            return alive;
    return nullptr;
}

GameModeBehaviour* GameModeManager::FindActiveGameMode() const
{
    for (const auto& mode : gameModes)
        if (GameModeBehaviour* alive = mode.Get(); alive && alive->IsActive())
            return alive;
    return nullptr;
}

void GameModeManager::Reflect(Engine::TypeBuilder<GameModeManager>& type)
{
    type.Field("defaultGameModeId", &GameModeManager::defaultGameModeId)
        .Field("gameModePrefabs", &GameModeManager::gameModePrefabs)
        .Field("onActivate", &GameModeManager::onActivate)
        .Field("onDeactivate", &GameModeManager::onDeactivate)
        .Field("onChange", &GameModeManager::onChange)
        .Method("SwitchTo", &GameModeManager::SwitchTo);
}

} // namespace Modules::Framework::GameModes
