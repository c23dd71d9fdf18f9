/*
 * Passes the story's camera requests on to three activity components of the same object: one
 * glides to a target once, one keeps a target centred and one zooms. Each request looks up the
 * activities first and does nothing if the one it needs is absent. The actual movement happens
 * later, in the activities' own per-frame steps.
 */
#include "game/world_map/camera/WorldMapCameraQuest.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/world_map/camera/activities/WorldMapCameraFollowTargetActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraMoveToTargetActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraZoomActivity.h"

namespace Modules::Game::WorldMap::Camera {

void WorldMapCameraQuest::OnStart() { FindActivities(); }

void WorldMapCameraQuest::FindActivities()
{
    // A step may ask before the camera's first frame (the quest mode starts its story on activation).
    const Engine::SceneObject& object = GetSceneObject();
    // Each reference is searched for only while it is empty, so repeated calls cost little and an
    // early call that found nothing is made good later.
    if (!followTargetActivity)
        followTargetActivity = object.FindComponent<Activities::WorldMapCameraFollowTargetActivity>();
    if (!moveToTargetActivity)
        moveToTargetActivity = object.FindComponent<Activities::WorldMapCameraMoveToTargetActivity>();
    if (!zoomActivity)
        zoomActivity = object.FindComponent<Activities::WorldMapCameraZoomActivity>();
}

void WorldMapCameraQuest::MoveToTarget(Engine::SceneObject* target, bool teleport)
{
    FindActivities();
    // A glide still under way would go on moving the camera every frame and pull against the new
    // target.
    if (auto* follow = followTargetActivity.Get())
        follow->Reset();
    if (auto* moveTo = moveToTargetActivity.Get())
        moveTo->MoveTo(target, teleport);
}

void WorldMapCameraQuest::MoveToTarget(const std::string& targetId, bool teleport)
{
    FindActivities();
    if (auto* moveTo = moveToTargetActivity.Get())
        moveTo->MoveTo(targetId, teleport);
}

void WorldMapCameraQuest::FollowTarget(Engine::SceneObject* target)
{
    FindActivities();
    // The move-to activity does not let go on arrival, so without this reset it would hold the
    // camera at its old target against the glide.
    if (auto* moveTo = moveToTargetActivity.Get())
        moveTo->Reset();
    if (auto* follow = followTargetActivity.Get())
        follow->FollowTarget(target);
}

void WorldMapCameraQuest::FollowTarget(const std::string& targetId)
{
    FindActivities();
    if (auto* follow = followTargetActivity.Get())
        follow->FollowTarget(targetId);
}

void WorldMapCameraQuest::ZoomIn()
{
    FindActivities();
    if (auto* zoom = zoomActivity.Get())
        zoom->ZoomIn();
}

void WorldMapCameraQuest::ZoomOut()
{
    FindActivities();
    if (auto* zoom = zoomActivity.Get())
        zoom->ZoomOut();
}

void WorldMapCameraQuest::Reflect(Engine::TypeBuilder<WorldMapCameraQuest>& type)
{
    // The two zoom calls take no arguments and are published by name; the overloaded move and
    // follow calls are not.
    type.Base<WorldMapCamera>().Method("ZoomIn", &WorldMapCameraQuest::ZoomIn).Method("ZoomOut", &WorldMapCameraQuest::ZoomOut);
}

} // namespace Modules::Game::WorldMap::Camera
