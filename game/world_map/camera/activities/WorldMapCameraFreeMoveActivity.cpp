/*
 * Pans the camera by dragging. Each update first turns the pointer state into dragTargetPosition,
 * then moves the transform part of the way there, so the drag code only sets a goal and
 * UpdatePosition does the moving. A press anchors both the pointer and the camera, and later moves
 * are measured from that anchor rather than from the previous frame. OnStart and Reset put the
 * goal back on the camera's own position.
 */
#include "game/world_map/camera/activities/WorldMapCameraFreeMoveActivity.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "framework/camera/CameraGlide.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/world_map/camera/WorldMapCamera.h"

namespace Modules::Game::WorldMap::Camera::Activities {

void WorldMapCameraFreeMoveActivity::OnCreate() { popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>(); }

void WorldMapCameraFreeMoveActivity::OnStart()
{
    WorldMapCameraActivity::OnStart();
    // Until the first drag the target is where the camera stands, so nothing pulls it away.
    Reset();
}

glm::vec2 WorldMapCameraFreeMoveActivity::GetPointerWorldPosition() const
{
    const Engine::Camera* live = camera.Get();
    // Without a camera the pointer counts as the world origin, so callers get a usable value and
    // need no check of their own.
    if (!live)
        return glm::vec2(0.0f);
    const glm::vec2 pointer = Engine::Input::GetPointerPosition();
    return glm::vec2(live->ScreenToWorld({ pointer.x, pointer.y, 0.0f }));
}

void WorldMapCameraFreeMoveActivity::DragStart(const glm::vec2& pointerWorld)
{
    dragStart = dragMove = pointerWorld;
    dragDelta = glm::vec2(0.0f);
    dragging = true;
    // Moving the target onto the camera as well ends any glide left from an earlier drag as soon
    // as a new one begins.
    dragStartPosition = dragTargetPosition = glm::vec2(GetTransform().GetPosition());
}

void WorldMapCameraFreeMoveActivity::DragMove(const glm::vec2& pointerWorld)
{
    // A held pointer without a started drag has no valid anchor, for example after a press on the
    // UI.
    if (!dragging)
        return;
    dragMove = pointerWorld;
    dragDelta = pointerWorld - dragStart;
    // With the camera at x = 10, a drag of 2 units to the right and dragSpeed 3, the target is 10
    // - 2 * 3 = 4.
    dragTargetPosition = dragStartPosition - dragDelta * dragSpeed;
}

// The target stays set, which is what lets the camera glide on after release.
void WorldMapCameraFreeMoveActivity::DragStop(const glm::vec2&) { dragging = false; }

void WorldMapCameraFreeMoveActivity::Reset()
{
    dragging = false;
    const glm::vec2 position = glm::vec2(GetTransform().GetPosition());
    dragStart = dragMove = position;
    dragDelta = glm::vec2(0.0f);
    dragTargetPosition = position;
}

void WorldMapCameraFreeMoveActivity::UpdateActivity()
{
    UpdateDragInput();
    UpdatePosition();
}

void WorldMapCameraFreeMoveActivity::UpdateDragInput()
{
    // Two fingers pinch: that is the zoom's business, and the drag keeps its state.
    if (Engine::Input::GetTouchCount() > 1)
        return;
    const auto* popups = popupManager.Get();
    if (popups && popups->IsAnyPopupVisible()) {
        // Ending the drag here means that a finger still held when the popup closes needs a new
        // press. The target is kept, so a glide under way goes on.
        dragging = false;
        return;
    }
    if (Engine::Input::WasPointerPressedThisFrame()) {
        if (Engine::EventSystem::IsPointerOverUI())
            return;
        DragStart(GetPointerWorldPosition());
    } else if (Engine::Input::WasPointerReleasedThisFrame()) {
        DragStop(GetPointerWorldPosition());
    } else if (Engine::Input::IsPointerDown()) {
        DragMove(GetPointerWorldPosition());
    }
}

void WorldMapCameraFreeMoveActivity::UpdatePosition()
{
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.GetPosition();
    // A frame of 0.02 s covers 2% of the remaining way. The cap at 1 keeps a frame longer than a
    // second from overshooting the target.
    const float fraction = Framework::Camera::CameraGlide::Clamp01(static_cast<float>(Engine::Time::DeltaTime()));
    const glm::vec2 glided = glm::vec2(position) + (dragTargetPosition - glm::vec2(position)) * fraction;
    // Only the position is clamped, not the target, which may lie beyond the edge.
    const glm::vec2 clamped = ClampPositionToWorldMap(glided);
    transform.SetPosition({ clamped.x, clamped.y, position.z });
}

void WorldMapCameraFreeMoveActivity::Reflect(Engine::TypeBuilder<WorldMapCameraFreeMoveActivity>& type)
{
    type.Field("dragSpeed", &WorldMapCameraFreeMoveActivity::dragSpeed);
}

} // namespace Modules::Game::WorldMap::Camera::Activities
