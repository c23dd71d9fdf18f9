#pragma once

#include "engine/core/Ref.h"
#include "game/world_map/camera/activities/WorldMapCameraActivity.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}

namespace Modules::Game::WorldMap::Camera::Activities {

// Zooms the main camera by pinching: spreading two fingers makes the size smaller (closer). On the
// desktop, where there is no pinch, the mouse wheel and the Plus and Minus keys zoom by the step of a
// pinch of `desktopStepPixels` (a notch away from the player zooms in).
class WorldMapCameraFreeZoomActivity : public WorldMapCameraActivity {
public:
    float zoomSpeed = 0.1f; // size change per screen pixel of pinch
    float zoomMin = 3.0f;   // closest
    float zoomMax = 5.0f;   // farthest; also the start size
    float desktopStepPixels = 10.0f;

    // size = clamp(size - delta, zoomMin, zoomMax).
    void Zoom(float delta);
    void ZoomIn();
    void ZoomOut();

    void UpdateActivity() override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraFreeZoomActivity>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
};

} // namespace Modules::Game::WorldMap::Camera::Activities
