#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Animator;
class NavAgent;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Character::Components {

class CharacterBubbleComponent;
class WaypointComponent;

// A figure that walks on the map: the player's Mira, or a story character that quests send to
// waypoints and let speak. Its navigation agent does the walking; every frame the character turns to
// face its walking direction, tells its animator how fast it goes ("Speed") and sorts itself in depth
// (z = -30 + 4y, as decorations do).
class CharacterComponent : public Engine::Component {
public:
    std::string characterId;
    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::Animator> animator;       // may be absent
    Engine::Ref<CharacterBubbleComponent> bubble; // may be absent: such a character cannot speak
    static constexpr float globalZScale = 1.0f;
    static constexpr float globalZOffset = -30.0f;

    // The 2D world position; setting it keeps the depth (recomputed on the next frame).
    glm::vec2 GetPosition() const;
    void SetPosition(const glm::vec2& position);

    // Sends the character walking; it goes on its own over the following frames.
    void MoveTo(const glm::vec2& destination);
    void MoveTo(const WaypointComponent& waypoint);
    // Accepts an animation name and has no effect.
    void PlayAnimation(const std::string& animation);

    // The turn about the screen's vertical axis that faces a walking direction on the ground, in
    // degrees in (-180, 180]: 0 up the map, +90 screen right, -90 screen left, 180 toward the viewer.
    // The doubled y undoes the 2:1 squash of the isometric view.
    static float FacingAngle(const glm::vec2& direction);
    static float DepthAt(const glm::vec2& position);

    static void Reflect(Engine::TypeBuilder<CharacterComponent>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Modules::Game::Character::Components
