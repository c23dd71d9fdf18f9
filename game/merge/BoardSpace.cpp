/*
 * Converts between world, screen and viewport coordinates through the main camera and answers what
 * the pointer touches. The camera is looked up again on each call, so nothing is cached and a
 * camera switch takes effect at once. Pointer lookups cast a ray through the scene, and Pick in
 * the header then chooses one component from the colliders found.
 */
#include "game/merge/BoardSpace.h"

#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Modules::Game::Merge {

glm::vec3 BoardSpace::WorldToViewport(const glm::vec3& world)
{
    const Engine::Camera* camera = Engine::Camera::FindMain();
    return camera ? camera->WorldToViewport(world) : glm::vec3(0.0f);
}

float BoardSpace::ViewportDistance(const glm::vec3& worldA, const glm::vec3& worldB)
{
    const glm::vec3 a = WorldToViewport(worldA);
    const glm::vec3 b = WorldToViewport(worldB);
    // Depth is left out, so two points at the same place on the view are 0 apart even at different
    // z.
    return glm::length(glm::vec2(a.x - b.x, a.y - b.y));
}

glm::vec2 BoardSpace::GetPointerWorldPosition()
{
    const Engine::Camera* camera = Engine::Camera::FindMain();
    if (!camera)
        return glm::vec2(0.0f);
    const glm::vec2 screen = Engine::Input::GetPointerPosition();
    const glm::vec3 world = camera->ScreenToWorld(glm::vec3(screen, 0.0f));
    return glm::vec2(world.x, world.y);
}

glm::vec2 BoardSpace::GetPointerViewportPosition()
{
    const Engine::Camera* camera = Engine::Camera::FindMain();
    if (!camera)
        return glm::vec2(0.0f);
    const glm::vec3 viewport = camera->ScreenToViewport(glm::vec3(Engine::Input::GetPointerPosition(), 0.0f));
    return glm::vec2(viewport.x, viewport.y);
}

bool BoardSpace::GetPointerDown() { return Engine::Input::WasPointerPressedThisFrame(); }

bool BoardSpace::GetPointerUp() { return Engine::Input::WasPointerReleasedThisFrame(); }

bool BoardSpace::IsPointerHeld() { return Engine::Input::IsPointerDown(); }

std::vector<Engine::Collider2D*> BoardSpace::GetCollidersUnderPointer()
{
    std::vector<Engine::Collider2D*> colliders;
    const Engine::Camera* camera = Engine::Camera::FindMain();
    if (!camera)
        return colliders;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::GetPointerPosition());
    // Hit order is kept because Pick settles equal depths by it.
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(ray))
        colliders.push_back(hit.collider);
    return colliders;
}

float BoardSpace::GetCameraZ()
{
    const Engine::Camera* camera = Engine::Camera::FindMain();
    return camera ? camera->GetTransform().GetPosition().z : 0.0f;
}

bool BoardSpace::CanBeClicked()
{
    const Engine::Camera* camera = Engine::Camera::FindMain();
    // With no camera the click is allowed, although the collider lookup then finds nothing.
    if (!camera)
        return true;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::GetPointerPosition());
    // A click passes if the overlay mask is zero or the overlay is not hit within 100 units. Under
    // the overlay, a second ray has to hit the hole layer.
    const uint32_t darkout = Engine::LayerMask::GetMask({ DarkoutLayer });
    if (darkout == 0 || !Engine::Physics2D::Raycast(ray, 100.0f, darkout))
        return true;
    const uint32_t hole = Engine::LayerMask::GetMask({ HoleMaskLayer });
    return hole != 0 && Engine::Physics2D::Raycast(ray, 100.0f, hole).has_value();
}

} // namespace Modules::Game::Merge
