/*
 * Keeps a mode's active state in its scene object's own flag: Init and Deactivate clear it,
 * Activate sets it and IsActive reads it back, so there is no second copy to keep in step.
 */
#include "framework/game_modes/GameModeBehaviour.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"

namespace Modules::Framework::GameModes {

void GameModeBehaviour::Init() { GetSceneObject().SetActive(false); }

// The base ignores the argument; a derived mode that needs it reads it in its override.
void GameModeBehaviour::Activate(std::shared_ptr<GameModeArgs>) { GetSceneObject().SetActive(true); }

void GameModeBehaviour::Deactivate() { GetSceneObject().SetActive(false); }

bool GameModeBehaviour::IsActive() const { return GetSceneObject().IsActiveSelf(); }

void GameModeBehaviour::Reflect(Engine::TypeBuilder<GameModeBehaviour>& type)
{
    type.Field("gameModeId", &GameModeBehaviour::gameModeId);
}

} // namespace Modules::Framework::GameModes
