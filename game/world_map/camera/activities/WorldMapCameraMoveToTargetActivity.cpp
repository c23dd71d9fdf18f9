/*
 * Follows a scene object with the camera. MoveTo stores the target and may jump to it at once,
 * while UpdateActivity reads the target's current position each time and glides towards that. With
 * no target the update does nothing.
 */
#include "game/world_map/camera/activities/WorldMapCameraMoveToTargetActivity.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"

namespace Modules::Game::WorldMap::Camera::Activities {

void WorldMapCameraMoveToTargetActivity::MoveTo(Engine::SceneObject* targetNew, bool teleport)
{
    // Stored before the early return, so a null target clears the old one even when teleport is
    // set.
    target = targetNew;
    if (!teleport || !targetNew)
        return;
    Engine::Transform& transform = GetTransform();
    const glm::vec3 to = targetNew->GetTransform().GetPosition();
    transform.SetPosition({ to.x, to.y, transform.GetPosition().z });
}

void WorldMapCameraMoveToTargetActivity::MoveTo(const std::string& targetId, bool teleport)
{
    // The lookup result is passed on unchecked because the other overload handles null.
    MoveTo(GetScene().FindObjectByName(targetId), teleport);
}

// Stops the following where it is; the camera's position is not touched.
void WorldMapCameraMoveToTargetActivity::Reset() { target.Reset(); }

void WorldMapCameraMoveToTargetActivity::UpdateActivity()
{
    if (const Engine::SceneObject* live = target.Get())
        GlideTowards(glm::vec2(live->GetTransform().GetPosition()), moveToSpeed, moveToTolerance);
}

void WorldMapCameraMoveToTargetActivity::Reflect(Engine::TypeBuilder<WorldMapCameraMoveToTargetActivity>& type)
{
    type.Field("moveToSpeed", &WorldMapCameraMoveToTargetActivity::moveToSpeed)
        .Field("moveToTolerance", &WorldMapCameraMoveToTargetActivity::moveToTolerance)
        .Field("target", &WorldMapCameraMoveToTargetActivity::target);
}

} // namespace Modules::Game::WorldMap::Camera::Activities
