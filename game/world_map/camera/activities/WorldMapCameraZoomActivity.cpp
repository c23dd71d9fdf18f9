/*
 * Eases the camera's orthographic size towards a requested value. ZoomIn and ZoomOut only store a
 * target, and each update then takes one step towards it, scaled by the frame time. The target is
 * copied from the limit at the time of the call, so changing zoomMin or zoomMax later does not
 * move it.
 */
#include "game/world_map/camera/activities/WorldMapCameraZoomActivity.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraGlide.h"

#include <algorithm>

namespace Modules::Game::WorldMap::Camera::Activities {

void WorldMapCameraZoomActivity::OnStart()
{
    WorldMapCameraActivity::OnStart();
    // Only the size is set here, so a target requested before the start is still approached
    // afterwards.
    if (Engine::Camera* live = camera.Get())
        live->SetOrthographicSize(zoomMax);
}

void WorldMapCameraZoomActivity::UpdateActivity()
{
    Engine::Camera* live = camera.Get();
    if (!live || orthographicSizeTarget < 0.0f)
        return;
    const float size = live->GetOrthographicSize();
    // At the default speed of 3 per second, going from 5 to 3 takes about two thirds of a second.
    const float next = Framework::Camera::CameraGlide::ZoomStep(size, orthographicSizeTarget, zoomSpeed,
                                                                static_cast<float>(Engine::Time::DeltaTime()));
    // A step that changes nothing skips the write. The clamp stops a target set outside the limits
    // at the nearer limit.
    if (next != size)
        live->SetOrthographicSize(std::clamp(next, zoomMin, zoomMax));
}

void WorldMapCameraZoomActivity::Reflect(Engine::TypeBuilder<WorldMapCameraZoomActivity>& type)
{
    type.Field("zoomSpeed", &WorldMapCameraZoomActivity::zoomSpeed)
        .Field("zoomMin", &WorldMapCameraZoomActivity::zoomMin)
        .Field("zoomMax", &WorldMapCameraZoomActivity::zoomMax)
        .Method("ZoomIn", &WorldMapCameraZoomActivity::ZoomIn)
        .Method("ZoomOut", &WorldMapCameraZoomActivity::ZoomOut);
}

} // namespace Modules::Game::WorldMap::Camera::Activities
