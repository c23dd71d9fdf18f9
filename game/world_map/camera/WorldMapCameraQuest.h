#pragma once

#include "game/world_map/camera/WorldMapCamera.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Modules::Game::WorldMap::Camera {

namespace Activities {
class WorldMapCameraFollowTargetActivity;
class WorldMapCameraMoveToTargetActivity;
class WorldMapCameraZoomActivity;
} // namespace Activities

// The story's camera in the quest mode: quest steps glide or jump it to named objects and zoom it in
// and out, through its follow, move-to and zoom activities.
class WorldMapCameraQuest : public WorldMapCamera {
public:
    // Clears the follow target, then keeps `target` centred (jumping there first with teleport).
    void MoveToTarget(Engine::SceneObject* target, bool teleport);
    // By scene-object name; the follow target is not touched.
    void MoveToTarget(const std::string& targetId, bool teleport);
    // Clears the move-to target, then glides to `target` once.
    void FollowTarget(Engine::SceneObject* target);
    // By scene-object name; the move-to target is not touched.
    void FollowTarget(const std::string& targetId);
    void ZoomIn();
    void ZoomOut();

    static void Reflect(Engine::TypeBuilder<WorldMapCameraQuest>& type);

protected:
    void OnStart() override;

private:
    void FindActivities();

    Engine::Ref<Activities::WorldMapCameraFollowTargetActivity> followTargetActivity;
    Engine::Ref<Activities::WorldMapCameraMoveToTargetActivity> moveToTargetActivity;
    Engine::Ref<Activities::WorldMapCameraZoomActivity> zoomActivity;
};

} // namespace Modules::Game::WorldMap::Camera
