#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Camera {

// Makes its object glide after a target at a constant speed, at the depth it had on its first
// frame. Without a target given, it looks for the object named "BrunnenTarget" on its first frame.
class FollowTargetComponent : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;
    float speed = 3.0f;
    float tolerance = 0.01f;
    glm::vec3 backupPosition{ 0.0f }; // own position on the first frame; its z is kept while gliding

    // `teleport` has no effect.
    void FollowTarget(Engine::SceneObject* targetNew, bool teleport);

    static void Reflect(Engine::TypeBuilder<FollowTargetComponent>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Modules::Framework::Camera
