#pragma once

namespace Modules::Framework::Camera {

// Registers the stand-alone isometric camera and the follower.
void RegisterCameraTypes();

} // namespace Modules::Framework::Camera
