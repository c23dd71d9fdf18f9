/*
 * Makes the character module known to the engine: definitions as assets, and the parts of a
 * figure, the waypoints and the managers as components. Most entries need just a name; the two
 * managers also carry an order, because restoring characters depends on their indexes.
 */
#include "game/character/CharacterTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/character/CustomMapProvider.h"
#include "game/character/components/CharacterBodyComponent.h"
#include "game/character/components/CharacterBubbleComponent.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/components/CharacterShadowComponent.h"
#include "game/character/components/WaypointComponent.h"
#include "game/character/data_objects/CharacterDefinition.h"
#include "game/character/data_objects/CharacterDefinitions.h"
#include "game/character/managers/CharacterManager.h"
#include "game/character/managers/WaypointManager.h"

namespace Modules::Game::Character {

void RegisterCharacterTypes()
{
    using namespace Engine;
    // Definitions are data, so they go through RegisterAsset, whereas what sits on a scene object
    // goes through RegisterComponent.
    RegisterAsset<DataObjects::CharacterDefinition>("CharacterDefinition");
    RegisterAsset<DataObjects::CharacterDefinitions>("CharacterDefinitions");
    RegisterComponent<Components::CharacterComponent>("CharacterComponent");
    RegisterComponent<Components::CharacterBubbleComponent>("CharacterBubbleComponent");
    RegisterComponent<Components::CharacterBodyComponent>("CharacterBodyComponent");
    RegisterComponent<Components::WaypointComponent>("WaypointComponent");
    RegisterComponent<CharacterShadowComponent>("CharacterShadowComponent");
    RegisterComponent<CustomMapProvider>("CustomMapProvider");
    // The indexes are built on the first frame before the game state manager loads (it runs last in
    // that frame), because restoring characters looks them up.
    RegisterComponent<Managers::WaypointManager>("WaypointManager").Order(-100);
    // The same order value as WaypointManager, so the number itself does not rank one manager
    // before the other.
    RegisterComponent<Managers::CharacterManager>("CharacterManager")
        .Base<Framework::GameState::Components::GameStateComponent>()
        .Order(-100);
}

} // namespace Modules::Game::Character
