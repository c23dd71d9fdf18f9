#include "game/world_map/camera/WorldMapCamera.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/world_map/components/WorldMapComponent.h"

namespace Modules::Game::WorldMap::Camera {

void WorldMapCamera::OnCreate()
{
    camera = GetSceneObject().FindComponent<Engine::Camera>();
    worldMap = GetScene().FindFirst<Components::WorldMapComponent>();
}

Engine::Camera* WorldMapCamera::GetCamera() const
{
    // A camera switched off since the scene started (the quest camera) has not run its creation
    // step yet when a mode hands it the view.
    if (!camera)
        camera = GetSceneObject().FindComponent<Engine::Camera>();
    return camera.Get();
}

Components::WorldMapComponent* WorldMapCamera::GetWorldMap() const { return worldMap.Get(); }

glm::vec2 WorldMapCamera::GetPosition() const { return glm::vec2(GetTransform().GetPosition()); }

void WorldMapCamera::SetPosition(const glm::vec2& position)
{
    Engine::Transform& transform = GetTransform();
    const float z = transform.GetPosition().z;
    transform.SetPosition({ position.x, position.y, z });
}

float WorldMapCamera::GetZoom() const
{
    const Engine::Camera* live = GetCamera();
    return live ? live->GetOrthographicSize() : 0.0f;
}

void WorldMapCamera::SetZoom(float orthographicSize)
{
    if (Engine::Camera* live = GetCamera())
        live->SetOrthographicSize(orthographicSize);
}

Engine::Rect WorldMapCamera::GetBounds() const
{
    const Engine::Camera* live = GetCamera();
    if (!live)
        return {};
    // Screen coordinates run from the top left; the bottom-left corner is (0, height).
    const glm::vec2 screen = Engine::Screen::GetSize();
    const glm::vec2 bottomLeft = glm::vec2(live->ScreenToWorld({ 0.0f, screen.y, 0.0f }));
    const glm::vec2 topRight = glm::vec2(live->ScreenToWorld({ screen.x, 0.0f, 0.0f }));
    return Engine::Rect::FromMinMax(glm::min(bottomLeft, topRight), glm::max(bottomLeft, topRight));
}

void WorldMapCamera::Reflect(Engine::TypeBuilder<WorldMapCamera>&) {}

} // namespace Modules::Game::WorldMap::Camera
