/*
 * Collects the scene's waypoints into a list and answers lookups by id from it. A waypoint added
 * later is found only after SetupWaypoints runs again.
 */
#include "game/character/managers/WaypointManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "game/character/components/WaypointComponent.h"

namespace Modules::Game::Character::Managers {

void WaypointManager::SetupWaypoints()
{
    waypoints.clear();
    // Duplicate ids are kept, unlike in the character index; FindById then returns the one that
    // FindAll listed first.
    for (Components::WaypointComponent* waypoint : GetScene().FindAll<Components::WaypointComponent>())
        waypoints.emplace_back(waypoint);
}

Components::WaypointComponent* WaypointManager::FindById(std::string_view waypointId) const
{
    for (const auto& waypoint : waypoints)
        if (Components::WaypointComponent* live = waypoint.Get(); live && live->waypointId == waypointId)
            return live;
    return nullptr;
}

void WaypointManager::Reflect(Engine::TypeBuilder<WaypointManager>& type)
{
    type.Method("SetupWaypoints", &WaypointManager::SetupWaypoints);
}

} // namespace Modules::Game::Character::Managers
