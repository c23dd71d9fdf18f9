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

// Keeps a target centred in the quest camera: glides to it at a constant speed and, once there,
// holds still but keeps the target, so a target that moves is followed again.
class WorldMapCameraMoveToTargetActivity : public WorldMapCameraActivity {
public:
    float moveToSpeed = 2.0f;
    float moveToTolerance = 0.01f;
    Engine::Ref<Engine::SceneObject> target;

    // Stores the target; with teleport the camera jumps onto it at once (z kept).
    void MoveTo(Engine::SceneObject* targetNew, bool teleport);
    // The active scene object with this name; a name that matches nothing clears the target.
    void MoveTo(const std::string& targetId, bool teleport);
    void Reset();

    void UpdateActivity() override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraMoveToTargetActivity>& type);
};

} // namespace Modules::Game::WorldMap::Camera::Activities
