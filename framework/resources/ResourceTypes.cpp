/*
 * Registers the resource list and the resource manager with the engine, the latter with
 * GameStateComponent as its base.
 */
#include "framework/resources/ResourceTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/game_state/GameStateComponent.h"
#include "framework/resources/data_objects/ResourceDefinitions.h"
#include "framework/resources/managers/ResourceManager.h"

namespace Modules::Framework::Resources {

void RegisterResourceTypes()
{
    // ResourceDefinition has no registration of its own here, as it is a plain struct held inside
    // this asset.
    Engine::RegisterAsset<DataObjects::ResourceDefinitions>("ResourceDefinitions");
    Engine::RegisterComponent<Managers::ResourceManager>("ResourceManager")
        .Base<GameState::Components::GameStateComponent>();
}

} // namespace Modules::Framework::Resources
