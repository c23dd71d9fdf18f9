/*
 * Turns UI clicks and world clicks into one onClick event. UI clicks arrive complete through
 * OnPointerClick. World clicks are put together in OnUpdate from a press and a release, each
 * tested by a ray, with isPressedInWorld carrying the press between frames.
 */
#include "framework/ui/ClickAction.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <optional>

namespace Modules::Framework::UI {

void ClickAction::Reflect(Engine::TypeBuilder<ClickAction>& type) { type.Field("onClick", &ClickAction::onClick); }

void ClickAction::OnPointerClick(const Engine::PointerEventData& data)
{
    (void)data;
    onClick.Invoke();
}

Engine::Collider2D* ClickAction::FindColliderAt(const glm::vec2& screenPoint)
{
    // Cameras come in drawing order; the last drawn is on top.
    const std::vector<Engine::Camera*> cameras = Engine::Camera::GetAllCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Engine::Camera& camera = **it;
        if (!camera.GetPixelRect().Contains(screenPoint))
            continue;
        // The culling mask limits the ray to the layers this camera draws; on a miss the loop
        // tries the camera below.
        const std::optional<Engine::RaycastHit2D> hit = Engine::Physics2D::Raycast(
            camera.ScreenPointToRay(screenPoint), Engine::Physics2D::Infinity, static_cast<uint32_t>(camera.GetCullingMask()));
        if (hit)
            return hit->collider;
    }
    return nullptr;
}

bool ClickAction::IsOwnColliderUnderPointer() const
{
    if (Engine::EventSystem::IsPointerOverUI())
        return false;
    const Engine::Collider2D* collider = FindColliderAt(Engine::Input::GetPointerPosition());
    // Another object's collider in front blocks the click, and a collider on a child object does
    // not count.
    return collider && &collider->GetSceneObject() == &GetSceneObject();
}

void ClickAction::OnUpdate()
{
    // Tested before the release, so a press and release within one frame still make a click.
    if (Engine::Input::WasPointerPressedThisFrame())
        isPressedInWorld = IsOwnColliderUnderPointer();
    if (Engine::Input::WasPointerReleasedThisFrame() && isPressedInWorld) {
        isPressedInWorld = false;
        if (IsOwnColliderUnderPointer())
            onClick.Invoke();
    }
}

// Keeps an unfinished press from completing after the component is enabled again.
void ClickAction::OnDisable() { isPressedInWorld = false; }

} // namespace Modules::Framework::UI
