/*
 * Sets the camera's orthographic size directly from input, with no easing. Each update handles
 * either a pinch or the wheel and keys, converts it to a size change through zoomSpeed, and passes
 * it to Zoom, which keeps the limits. ZoomIn and ZoomOut skip the steps and jump to a limit.
 */
#include "game/world_map/camera/activities/WorldMapCameraFreeZoomActivity.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace Modules::Game::WorldMap::Camera::Activities {

void WorldMapCameraFreeZoomActivity::OnCreate() { popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>(); }

void WorldMapCameraFreeZoomActivity::OnStart()
{
    WorldMapCameraActivity::OnStart();
    if (Engine::Camera* live = camera.Get())
        live->SetOrthographicSize(zoomMax);
}

void WorldMapCameraFreeZoomActivity::Zoom(float delta)
{
    // The delta is subtracted because a smaller size shows less of the map: 5 with delta 1 becomes
    // 4, and 3 stays 3 at the default limits. std::clamp needs zoomMin <= zoomMax, so keep that
    // order when changing either.
    if (Engine::Camera* live = camera.Get())
        live->SetOrthographicSize(std::clamp(live->GetOrthographicSize() - delta, zoomMin, zoomMax));
}

void WorldMapCameraFreeZoomActivity::ZoomIn()
{
    if (Engine::Camera* live = camera.Get())
        live->SetOrthographicSize(zoomMin);
}

void WorldMapCameraFreeZoomActivity::ZoomOut()
{
    if (Engine::Camera* live = camera.Get())
        live->SetOrthographicSize(zoomMax);
}

void WorldMapCameraFreeZoomActivity::UpdateActivity()
{
    if (Engine::Input::GetTouchCount() >= 2) {
        const Engine::Touch& first = Engine::Input::GetTouch(0);
        const Engine::Touch& second = Engine::Input::GetTouch(1);
        // Taking each finger's delta off its position rebuilds last frame's distance, so no pinch
        // state has to be kept between frames.
        const float previous = glm::distance(second.position - second.deltaPosition, first.position - first.deltaPosition);
        const float current = glm::distance(second.position, first.position);
        // Fingers that spread from 200 to 210 pixels give 10 * 0.1 = 1 unit of size at the default
        // speed.
        Zoom((current - previous) * zoomSpeed);
        return;
    }
    // The desktop's pinch. The wheel over an open popup belongs to the popup.
    const auto* popups = popupManager.Get();
    if (popups && popups->IsAnyPopupVisible())
        return;
    // Wheel and keys add up within a frame, so Plus and Minus pressed together cancel out.
    float notches = Engine::Input::GetWheelDelta();
    if (Engine::Input::WasKeyPressedThisFrame(Engine::Key::Plus))
        notches += 1.0f;
    if (Engine::Input::WasKeyPressedThisFrame(Engine::Key::Minus))
        notches -= 1.0f;
    // One notch is 1 * 10 * 0.1 = 1 unit at the defaults, so two notches go from farthest to
    // closest.
    if (notches != 0.0f)
        Zoom(notches * desktopStepPixels * zoomSpeed);
}

void WorldMapCameraFreeZoomActivity::Reflect(Engine::TypeBuilder<WorldMapCameraFreeZoomActivity>& type)
{
    type.Field("zoomSpeed", &WorldMapCameraFreeZoomActivity::zoomSpeed)
        .Field("zoomMin", &WorldMapCameraFreeZoomActivity::zoomMin)
        .Field("zoomMax", &WorldMapCameraFreeZoomActivity::zoomMax)
        .Field("desktopStepPixels", &WorldMapCameraFreeZoomActivity::desktopStepPixels)
        .Method("ZoomIn", &WorldMapCameraFreeZoomActivity::ZoomIn)
        .Method("ZoomOut", &WorldMapCameraFreeZoomActivity::ZoomOut);
}

} // namespace Modules::Game::WorldMap::Camera::Activities
