#pragma once

#include "engine/core/Ref.h"
#include "game/world_map/camera/activities/WorldMapCameraActivity.h"

#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::WorldMap::Camera::Activities {

// Glides the quest camera to a target at a constant speed; once there it lets go of the target.
class WorldMapCameraFollowTargetActivity : public WorldMapCameraActivity {
public:
    float followSpeed = 2.0f;                // world units per second
    float followTolerance = 0.01f;           // arrival distance
    Engine::Ref<Engine::SceneObject> target; // its position is read every frame

    void FollowTarget(Engine::SceneObject* targetNew);
    // The active scene object with this name; a name that matches nothing leaves the target as it is.
    void FollowTarget(const std::string& targetId);
    void Reset();

    void UpdateActivity() override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraFollowTargetActivity>& type);
};

} // namespace Modules::Game::WorldMap::Camera::Activities
