#pragma once

#include <span>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Framework::Camera {

// What an ISOCameraComponent does by itself.
enum class CameraMode {
    FreeMove = 0,     // nothing: the camera stays where it is put
    FollowTarget = 1, // glides after its target
    MoveToTarget = 2, // glides to its target and keeps it centred
    MoveToTargetPosition = 3,
};

std::span<const Engine::EnumName<CameraMode>> EnumNames(CameraMode);

} // namespace Modules::Framework::Camera
