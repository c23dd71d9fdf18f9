#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class NavSurface;
template <class T>
class TypeBuilder;

// Walks its object along the shortest path to a destination on the scene's navigation map
// (NavSurface), speeding up with `acceleration`, braking so that it comes to rest `stoppingDistance`
// short of the end, and reporting its velocity. It moves the object's world x and y and keeps z.
//   {"type": "NavAgent", "speed": 2.5, "acceleration": 8, "stoppingDistance": 0}
// The path runs over walkable ground only, so an agent that follows it never enters an obstacle.
// Without a surface (or with an empty map) it walks straight.
class NavAgent : public Component {
public:
    float speed = 2.5f;            // top speed, world units per second
    float acceleration = 8.0f;     // world units per second squared, for speeding up and braking
    float stoppingDistance = 0.0f; // how far short of the end it stops

    // Plans a walk from where the agent stands. A destination off the walkable area ends at its
    // nearest walkable point, an unreachable one at the nearest point the agent can reach.
    void SetDestination(const glm::vec2& destination);
    // Stops at once where it is.
    void ResetPath();

    bool HasPath() const { return !corners.empty(); }
    // The end of the current walk (where it was planned to end); the position when standing.
    glm::vec2 GetDestination() const;
    // Whether the last planned walk ends at the destination that was asked for.
    bool IsDestinationReachable() const { return isDestinationReachable; }
    // The velocity of the last step, world units per second: the moving direction scaled by the
    // speed, zero while standing.
    glm::vec2 GetVelocity() const { return velocity; }
    float GetCurrentSpeed() const;
    // The corners still ahead, the next one first.
    const std::vector<glm::vec2>& GetCorners() const { return corners; }

    static void Reflect(TypeBuilder<NavAgent>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    glm::vec2 GetPlanarPosition() const;
    float GetRemainingDistance(const glm::vec2& position) const;

    Ref<NavSurface> surface;
    std::vector<glm::vec2> corners; // ahead of the agent, in walking order; empty when standing
    glm::vec2 velocity{ 0.0f };
    float currentSpeed = 0.0f;
    bool isDestinationReachable = true;
};

} // namespace Engine
