/*
 * Drives a camera's position and its zoom as two independent glides in one update. The public
 * calls only change the mode, the target or the wanted size; the movement happens in the following
 * updates through CameraGlide. Position depends on the mode and a live target, while zoom runs in
 * every mode as long as a camera was found.
 */
#include "framework/camera/ISOCameraComponent.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraGlide.h"

namespace Modules::Framework::Camera {

std::span<const Engine::EnumName<CameraMode>> EnumNames(CameraMode)
{
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr Engine::EnumName<CameraMode> names[] = {
        { CameraMode::FreeMove, "FreeMove" },
        { CameraMode::FollowTarget, "FollowTarget" },
        { CameraMode::MoveToTarget, "MoveToTarget" },
        { CameraMode::MoveToTargetPosition, "MoveToTargetPosition" },
    };
    return names;
}

void ISOCameraComponent::FollowTarget(Engine::SceneObject* targetNew)
{
    // Replaces whatever mode was active; the speed and tolerance of following apply from the next
    // update.
    cameraMode = CameraMode::FollowTarget;
    target = targetNew;
}

void ISOCameraComponent::MoveToTarget(Engine::SceneObject* targetNew, bool)
{
    cameraMode = CameraMode::MoveToTarget;
    target = targetNew;
}

void ISOCameraComponent::OnStart()
{
    camera = GetSceneObject().FindComponent<Engine::Camera>();
    // Needs the authored maximum, so it is set here rather than by the member's initial value. The
    // camera's own size is not changed at once but glides there.
    orthographicSizeTarget = orthographicSizeMax;
}

void ISOCameraComponent::OnUpdate()
{
    const float deltaTime = static_cast<float>(Engine::Time::DeltaTime());
    const Engine::SceneObject* live = target.Get();
    if (live && (cameraMode == CameraMode::MoveToTarget || cameraMode == CameraMode::FollowTarget)) {
        const bool isMoveTo = cameraMode == CameraMode::MoveToTarget;
        Engine::Transform& transform = GetTransform();
        const glm::vec3 position = transform.GetPosition();
        // Both modes take the same step and differ only in the speed and tolerance passed in.
        const auto step = CameraGlide::Step(glm::vec2(position), glm::vec2(live->GetTransform().GetPosition()),
                                            isMoveTo ? moveToSpeed : followSpeed, isMoveTo ? moveToTolerance : followTolerance,
                                            deltaTime);
        // Keeps the depth the camera has now, unlike FollowTargetComponent, which returns to the
        // depth of its first frame.
        if (step)
            transform.SetPosition({ step->x, step->y, position.z });
    }
    if (Engine::Camera* view = camera.Get()) {
        const float size = view->GetOrthographicSize();
        // From size 7 to 12 at speed 3 the whole way takes about 1.67 s, so a frame of 0.1 s gives
        // 7.3.
        const float next = CameraGlide::ZoomStep(size, orthographicSizeTarget, zoomSpeed, deltaTime);
        // An exact comparison is enough, as ZoomStep returns the very same size when there is
        // nothing to do.
        if (next != size)
            view->SetOrthographicSize(next);
    }
    // The keys are read after the zoom step, so they take effect on the next frame. If both are
    // pressed in one frame, J wins.
    if (Engine::Input::WasKeyPressedThisFrame(Engine::Key::U))
        orthographicSizeTarget = orthographicSizeMin;
    if (Engine::Input::WasKeyPressedThisFrame(Engine::Key::J))
        orthographicSizeTarget = orthographicSizeMax;
}

void ISOCameraComponent::Reflect(Engine::TypeBuilder<ISOCameraComponent>& type)
{
    // orthographicSizeTarget is not registered, since the start overwrites it with the maximum.
    type.Field("target", &ISOCameraComponent::target)
        .Field("cameraMode", &ISOCameraComponent::cameraMode)
        .Field("followSpeed", &ISOCameraComponent::followSpeed)
        .Field("followTolerance", &ISOCameraComponent::followTolerance)
        .Field("moveToSpeed", &ISOCameraComponent::moveToSpeed)
        .Field("moveToTolerance", &ISOCameraComponent::moveToTolerance)
        .Field("zoomSpeed", &ISOCameraComponent::zoomSpeed)
        .Field("orthographicSizeMin", &ISOCameraComponent::orthographicSizeMin)
        .Field("orthographicSizeMax", &ISOCameraComponent::orthographicSizeMax)
        .Method("FreeMove", &ISOCameraComponent::FreeMove)
        .Method("ZoomIn", &ISOCameraComponent::ZoomIn)
        .Method("ZoomOut", &ISOCameraComponent::ZoomOut);
}

} // namespace Modules::Framework::Camera
