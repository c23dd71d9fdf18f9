#pragma once

#include "game/world_map/camera/WorldMapCamera.h"

namespace Modules::Game::WorldMap::Camera {

namespace Activities {
class WorldMapCameraFreeMoveActivity;
}

// The player's camera in the main mode: panned by dragging and zoomed by pinching (its free-move and
// free-zoom activities), never leaving the map.
class WorldMapCameraMain : public WorldMapCamera {
public:
    // Moves the camera and resets the free-move activity, so neither a pan in progress nor a pending
    // glide pulls the camera back.
    void SetPosition(const glm::vec2& position) override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraMain>& type);

protected:
    void OnStart() override;

private:
    Activities::WorldMapCameraFreeMoveActivity* FindFreeMove();

    Engine::Ref<Activities::WorldMapCameraFreeMoveActivity> freeMoveActivity;
};

} // namespace Modules::Game::WorldMap::Camera
