/*
 * Moves its object a step closer to the target on each update, in x and y only. The start records
 * the depth, CameraGlide works out the next point, and the update writes that point back with the
 * recorded depth.
 */
#include "framework/camera/FollowTargetComponent.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/camera/CameraGlide.h"

namespace Modules::Framework::Camera {

void FollowTargetComponent::FollowTarget(Engine::SceneObject* targetNew, bool) { target = targetNew; }

void FollowTargetComponent::OnStart()
{
    backupPosition = GetTransform().GetPosition();
    target = GetScene().FindObjectByName("BrunnenTarget");
}

void FollowTargetComponent::OnUpdate()
{
    // Without a live target the object stays where it is.
    const Engine::SceneObject* live = target.Get();
    if (!live)
        return;
    Engine::Transform& transform = GetTransform();
    const glm::vec2 position = glm::vec2(transform.GetPosition());
    const auto step = CameraGlide::Step(position, glm::vec2(live->GetTransform().GetPosition()), speed, tolerance,
                                        static_cast<float>(Engine::Time::DeltaTime()));
    // No step means the target is within tolerance, and the transform is left untouched. At speed
    // 3 and 6 units away, a frame of 0.5 s moves it 1.5 units.
    if (step)
        transform.SetPosition({ step->x, step->y, backupPosition.z });
}

void FollowTargetComponent::Reflect(Engine::TypeBuilder<FollowTargetComponent>& type)
{
    type.Field("target", &FollowTargetComponent::target)
        .Field("speed", &FollowTargetComponent::speed)
        .Field("tolerance", &FollowTargetComponent::tolerance);
}

} // namespace Modules::Framework::Camera
