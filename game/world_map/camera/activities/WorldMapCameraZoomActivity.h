#pragma once

#include "game/world_map/camera/activities/WorldMapCameraActivity.h"

#include <limits>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::WorldMap::Camera::Activities {

// Zooms the quest camera gradually: the size approaches its target at `zoomSpeed` per second and
// stays there.
class WorldMapCameraZoomActivity : public WorldMapCameraActivity {
public:
    float zoomSpeed = 3.0f;
    float zoomMin = 3.0f; // size after ZoomIn
    float zoomMax = 5.0f; // size after ZoomOut; also the start size
    // The size to approach; any negative value means none.
    float orthographicSizeTarget = -std::numeric_limits<float>::max();

    void ZoomIn() { orthographicSizeTarget = zoomMin; }
    void ZoomOut() { orthographicSizeTarget = zoomMax; }

    void UpdateActivity() override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraZoomActivity>& type);

protected:
    void OnStart() override;
};

} // namespace Modules::Game::WorldMap::Camera::Activities
