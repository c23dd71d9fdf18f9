#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Character::Components {
class WaypointComponent;
}

namespace Modules::Game::Character::Managers {

// The index of the named places on the map, built on its first frame.
class WaypointManager : public Engine::Component {
public:
    std::vector<Engine::Ref<Components::WaypointComponent>> waypoints;

    // Clears the index and adds every live waypoint of the scene.
    void SetupWaypoints();
    // The first waypoint with this id, or null.
    Components::WaypointComponent* FindById(std::string_view waypointId) const;

    static void Reflect(Engine::TypeBuilder<WaypointManager>& type);

protected:
    void OnStart() override { SetupWaypoints(); }
};

} // namespace Modules::Game::Character::Managers
