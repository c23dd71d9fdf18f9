/*
 * Gives the camera activities their shared references, looked up on start, and two helpers. One
 * limits a position to the map, using the size of the view at the current zoom; the other moves
 * the camera's object by one frame's step towards a target.
 */
#include "game/world_map/camera/activities/WorldMapCameraActivity.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/camera/CameraGlide.h"
#include "game/world_map/camera/WorldMapCamera.h"
#include "game/world_map/components/WorldMapComponent.h"

namespace Modules::Game::WorldMap::Camera::Activities {

void WorldMapCameraActivity::OnStart()
{
    camera = GetSceneObject().FindComponent<Engine::Camera>();
    worldMap = GetScene().FindFirst<Components::WorldMapComponent>();
    worldMapCamera = GetSceneObject().FindComponent<WorldMapCamera>();
}

glm::vec2 WorldMapCameraActivity::ClampPositionToWorldMap(const glm::vec2& position) const
{
    const WorldMapCamera* view = worldMapCamera.Get();
    Components::WorldMapComponent* map = worldMap.Get();
    if (!view || !map)
        return position;
    const glm::vec2 size = view->GetBounds().Size();
    const Engine::Rect bounds = map->GetBounds();
    // Unlike std::clamp, this accepts low above high, which happens when the view is larger than
    // the map. A map from 0 to 10 with a view 14 wide gives low 7 and high 3: 5 becomes 7, and 8
    // becomes 3.
    const auto clamp = [](float value, float low, float high) {
        if (value < low)
            return low;
        if (value > high)
            return high;
        return value;
    };
    return { clamp(position.x, bounds.x + size.x / 2.0f, bounds.XMax() - size.x / 2.0f),
             clamp(position.y, bounds.y + size.y / 2.0f, bounds.YMax() - size.y / 2.0f) };
}

bool WorldMapCameraActivity::GlideTowards(const glm::vec2& target, float speed, float tolerance)
{
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.GetPosition();
    const auto step = Framework::Camera::CameraGlide::Step(glm::vec2(position), target, speed, tolerance, static_cast<float>(Engine::Time::DeltaTime()));
    // No step means the camera is already within the tolerance, so the transform stays untouched.
    if (!step)
        return true;
    transform.SetPosition({ step->x, step->y, position.z });
    return false;
}

} // namespace Modules::Game::WorldMap::Camera::Activities
