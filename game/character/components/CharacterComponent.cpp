/*
 * Drives a figure on the map from its navigation agent. MoveTo only hands the agent a destination;
 * OnUpdate then reads the agent's velocity and speed, turns the root, feeds the animator and
 * recomputes the depth from the position. Without an agent the turn and the animation are skipped,
 * but the depth is still set.
 */
#include "game/character/components/CharacterComponent.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "framework/utilities/IsometricHelper.h"
#include "game/character/components/CharacterBubbleComponent.h"
#include "game/character/components/WaypointComponent.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Modules::Game::Character::Components {

void CharacterComponent::OnCreate()
{
    // Content usually names them; a character built in code finds them on its own object.
    if (!agent)
        agent = GetSceneObject().FindComponent<Engine::NavAgent>();
    if (!animator)
        animator = GetSceneObject().FindComponentInChildren<Engine::Animator>(true);
    if (!bubble)
        bubble = GetSceneObject().FindComponentInChildren<CharacterBubbleComponent>(true);
}

glm::vec2 CharacterComponent::GetPosition() const { return glm::vec2(GetTransform().GetPosition()); }

void CharacterComponent::SetPosition(const glm::vec2& position)
{
    Engine::Transform& transform = GetTransform();
    // Keeps the old z; the next OnUpdate derives it from the new position.
    transform.SetPosition({ position.x, position.y, transform.GetPosition().z });
}

void CharacterComponent::MoveTo(const glm::vec2& destination)
{
    if (Engine::NavAgent* walker = agent.Get())
        walker->SetDestination(destination);
}

void CharacterComponent::MoveTo(const WaypointComponent& waypoint) { MoveTo(waypoint.GetPosition()); }

void CharacterComponent::PlayAnimation(const std::string&) {}

// Degrees about the y axis in (-180, 180], with 0 facing up the screen. Doubling y undoes the 2:1
// flattening of the map: (1, 0.5) becomes (1, 1), which is 45 degrees, and (1, 0) is 90. A zero
// direction cannot be normalised, so the caller must rule it out.
float CharacterComponent::FacingAngle(const glm::vec2& direction)
{
    const glm::vec2 v = glm::normalize(glm::vec2(direction.x, 2.0f * direction.y));
    float degrees = glm::degrees(std::atan2(v.x, v.y));
    if (degrees <= -180.0f)
        degrees += 360.0f;
    return degrees;
}

float CharacterComponent::DepthAt(const glm::vec2& position)
{
    return Framework::Utilities::IsometricHelper::DepthAt(position, globalZOffset, globalZScale);
}

void CharacterComponent::OnUpdate()
{
    Engine::Transform& transform = GetTransform();
    Engine::NavAgent* walker = agent.Get();
    // 1. Face the walking direction; standing (or nearly), keep the last turn.
    if (walker) {
        const glm::vec2 direction = walker->GetVelocity();
        // This is a squared length: 0.01 means turning starts above a speed of 0.1, which also
        // keeps a zero vector out of FacingAngle.
        if (glm::dot(direction, direction) > 0.01f) {
            const glm::quat world = glm::angleAxis(glm::radians(FacingAngle(direction)), glm::vec3(0.0f, 1.0f, 0.0f));
            const Engine::Transform* parent = transform.GetParent();
            // The angle is meant in world space, so the parent's rotation is taken out first;
            // otherwise a turned parent would be added to the facing.
            transform.SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * world : world);
        }
    }
    // 2. Idle or walk by speed.
    if (Engine::Animator* animation = animator.Get(); animation && walker)
        animation->SetFloat("Speed", walker->GetCurrentSpeed());
    // 3. Depth by height on the map.
    const glm::vec3 position = transform.GetPosition();
    transform.SetPosition({ position.x, position.y, DepthAt(glm::vec2(position)) });
}

void CharacterComponent::Reflect(Engine::TypeBuilder<CharacterComponent>& type)
{
    type.Field("characterId", &CharacterComponent::characterId)
        .Field("agent", &CharacterComponent::agent)
        .Field("animator", &CharacterComponent::animator)
        .Field("bubble", &CharacterComponent::bubble)
        .Method("PlayAnimation", &CharacterComponent::PlayAnimation);
}

} // namespace Modules::Game::Character::Components
