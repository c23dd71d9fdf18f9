/*
 * Reads a waypoint's place from its scene transform, dropping the depth, and exposes its id as an
 * authored field.
 */
#include "game/character/components/WaypointComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Transform.h"

namespace Modules::Game::Character::Components {

glm::vec2 WaypointComponent::GetPosition() const { return glm::vec2(GetTransform().GetPosition()); }

void WaypointComponent::Reflect(Engine::TypeBuilder<WaypointComponent>& type)
{
    type.Field("waypointId", &WaypointComponent::waypointId);
}

} // namespace Modules::Game::Character::Components
