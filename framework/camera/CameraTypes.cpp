/*
 * Ties the two camera components to the type names under which scene data creates them.
 */
#include "framework/camera/CameraTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/camera/FollowTargetComponent.h"
#include "framework/camera/ISOCameraComponent.h"

namespace Modules::Framework::Camera {

void RegisterCameraTypes()
{
    Engine::RegisterComponent<ISOCameraComponent>("ISOCameraComponent");
    Engine::RegisterComponent<FollowTargetComponent>("FollowTargetComponent");
}

} // namespace Modules::Framework::Camera
