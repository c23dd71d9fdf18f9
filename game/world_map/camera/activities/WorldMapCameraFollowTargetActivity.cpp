/*
 * Holds at most one target and glides the camera towards that object's current position each
 * frame, so a moving target is chased until it is reached. A newly given target replaces the old
 * one in mid-glide, and Reset stops the camera where it is.
 */
#include "game/world_map/camera/activities/WorldMapCameraFollowTargetActivity.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"

namespace Modules::Game::WorldMap::Camera::Activities {

void WorldMapCameraFollowTargetActivity::FollowTarget(Engine::SceneObject* targetNew) { target = targetNew; }

void WorldMapCameraFollowTargetActivity::FollowTarget(const std::string& targetId)
{
    if (Engine::SceneObject* found = GetScene().FindObjectByName(targetId))
        target = found;
}

void WorldMapCameraFollowTargetActivity::Reset() { target.Reset(); }

void WorldMapCameraFollowTargetActivity::UpdateActivity()
{
    const Engine::SceneObject* live = target.Get();
    if (!live)
        return;
    // The target is dropped on the first frame that finds the camera within the tolerance; if the
    // object moves afterwards, the camera stays.
    if (GlideTowards(glm::vec2(live->GetTransform().GetPosition()), followSpeed, followTolerance))
        target.Reset();
}

void WorldMapCameraFollowTargetActivity::Reflect(Engine::TypeBuilder<WorldMapCameraFollowTargetActivity>& type)
{
    type.Field("followSpeed", &WorldMapCameraFollowTargetActivity::followSpeed)
        .Field("followTolerance", &WorldMapCameraFollowTargetActivity::followTolerance)
        .Field("target", &WorldMapCameraFollowTargetActivity::target);
}

} // namespace Modules::Game::WorldMap::Camera::Activities
