#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
}

namespace Modules::Game::WorldMap::Components {
class WorldMapComponent;
}

namespace Modules::Game::WorldMap::Camera {
class WorldMapCamera;
}

namespace Modules::Game::WorldMap::Camera::Activities {

// One behaviour of a world map camera (pan, zoom, glide to a target). It takes the camera, the map
// and the world map camera of its object on its first frame and runs UpdateActivity every frame.
class WorldMapCameraActivity : public Engine::Component {
public:
    virtual void UpdateActivity() {}

    // Keeps the view on the map: the position is clamped so that the camera's visible rectangle
    // stays inside the map's bounds. A view wider (or taller) than the map ends on one of the two
    // bounds: the lower one for positions below it, else the upper one. Unchanged without a map.
    glm::vec2 ClampPositionToWorldMap(const glm::vec2& position) const;

protected:
    void OnStart() override;
    void OnUpdate() override { UpdateActivity(); }

    // The activity glides the camera towards `target` at `speed` world units per second; within
    // `tolerance` it holds still. Returns whether it was within the tolerance.
    bool GlideTowards(const glm::vec2& target, float speed, float tolerance);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Components::WorldMapComponent> worldMap;
    Engine::Ref<WorldMapCamera> worldMapCamera;
};

} // namespace Modules::Game::WorldMap::Camera::Activities
