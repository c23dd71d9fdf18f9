#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::WorldMap::Components {
class WorldMapComponent;
}

namespace Modules::Game::WorldMap::Camera {

// A camera that looks at the world map. Its behaviour lives in activity components on the same
// object, each with its own per-frame step; they stop when the camera's object is switched off.
class WorldMapCamera : public Engine::Component {
public:
    Engine::Camera* GetCamera() const;
    Components::WorldMapComponent* GetWorldMap() const;

    // The camera's world x and y.
    glm::vec2 GetPosition() const;
    // Sets the world x and y of the camera's object, keeping its z.
    virtual void SetPosition(const glm::vec2& position);
    // The zoom: the camera's orthographic size (half the visible height in world units); 0 without
    // a camera.
    float GetZoom() const;
    void SetZoom(float orthographicSize);
    // The world rectangle the camera shows (from the screen's bottom-left to its top-right corner).
    Engine::Rect GetBounds() const;

    static void Reflect(Engine::TypeBuilder<WorldMapCamera>& type);

protected:
    void OnCreate() override;

    mutable Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Components::WorldMapComponent> worldMap;
};

} // namespace Modules::Game::WorldMap::Camera
