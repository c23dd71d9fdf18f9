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

// Pans the main camera by dragging: the view target moves `dragSpeed` world units per world unit
// dragged, against the drag, and the camera covers the fraction deltaTime of the remaining way each
// frame, so it glides on after the finger lifts. The camera never leaves the map. Drags are ignored
// while a popup is open, presses on a control start none, and two fingers leave the pan to the zoom.
class WorldMapCameraFreeMoveActivity : public WorldMapCameraActivity {
public:
    float dragSpeed = 3.0f;

    bool dragging = false;
    glm::vec2 dragStart{ 0.0f };
    glm::vec2 dragMove{ 0.0f };
    glm::vec2 dragDelta{ 0.0f };
    glm::vec2 dragStartPosition{ 0.0f };
    glm::vec2 dragTargetPosition{ 0.0f };

    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;

    void DragStart(const glm::vec2& pointerWorld);
    void DragMove(const glm::vec2& pointerWorld);
    void DragStop(const glm::vec2& pointerWorld);
    // Forgets the drag and any pending glide: the camera stays where it is.
    void Reset();

    void UpdateActivity() override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraFreeMoveActivity>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateDragInput();
    void UpdatePosition();
    glm::vec2 GetPointerWorldPosition() const;
};

} // namespace Modules::Game::WorldMap::Camera::Activities
