#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Character::Components {

// A named place on the map that the story sends characters to ("well", "bench", "bridge").
class WaypointComponent : public Engine::Component {
public:
    std::string waypointId;

    glm::vec2 GetPosition() const;

    static void Reflect(Engine::TypeBuilder<WaypointComponent>& type);
};

} // namespace Modules::Game::Character::Components
