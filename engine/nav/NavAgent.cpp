/*
 * Walks an object along planned corners at a speed that ramps up and then brakes. SetDestination
 * fills the corner list from the map, or with a straight line when there is no map to ask; each
 * OnUpdate then takes corners off the front, moves the object and derives velocity from the ground
 * really covered. An empty corner list is the standing state. currentSpeed carries the ramp from
 * one update to the next, so a new destination given in mid-walk keeps the pace.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Closer than this to the end of the walk counts as arrived.
constexpr float ArrivalTolerance = 1e-4f;

} // namespace

// The surface it walks on is the map's, which the agent's scene holds from the start.
void NavAgent::OnCreate() { surface = GetScene().FindFirst<NavSurface>(); }

void NavAgent::OnDisable()
{
    // A disabled agent does not walk on when it comes back.
    ResetPath();
}

glm::vec2 NavAgent::GetPlanarPosition() const { return glm::vec2(GetTransform().GetPosition()); }

void NavAgent::SetDestination(const glm::vec2& destination)
{
    const glm::vec2 position = GetPlanarPosition();
    const NavSurface* found = surface.Get();
    const NavMap* map = found ? found->GetMap() : nullptr;
    NavPath path;
    if (map && !map->IsEmpty()) {
        path = map->FindPath(position, destination);
    } else {
        path.corners = { position, destination };
        path.reachesDestination = true;
    }
    isDestinationReachable = path.reachesDestination;
    corners.clear();
    // The first corner is where the agent stands.
    for (size_t i = 1; i < path.corners.size(); ++i)
        if (std::isfinite(path.corners[i].x) && std::isfinite(path.corners[i].y))
            corners.push_back(path.corners[i]);
    // Drops a walk that is over before it begins. The reachable flag is set above and ResetPath
    // leaves it alone, so callers can still read the result.
    if (GetRemainingDistance(position) <= stoppingDistance + ArrivalTolerance)
        ResetPath();
}

void NavAgent::ResetPath()
{
    corners.clear();
    velocity = glm::vec2(0.0f);
    currentSpeed = 0.0f;
}

glm::vec2 NavAgent::GetDestination() const { return corners.empty() ? GetPlanarPosition() : corners.back(); }

float NavAgent::GetCurrentSpeed() const { return glm::length(velocity); }

float NavAgent::GetRemainingDistance(const glm::vec2& position) const
{
    float remaining = 0.0f;
    glm::vec2 from = position;
    for (const glm::vec2& corner : corners) {
        remaining += glm::distance(from, corner);
        from = corner;
    }
    return remaining;
}

void NavAgent::OnUpdate()
{
    const float deltaTime = static_cast<float>(Time::DeltaTime());
    // A zero time step keeps the corners and currentSpeed, so the walk resumes afterwards; it also
    // must not reach the division by deltaTime below.
    if (corners.empty() || deltaTime <= 0.0f) {
        velocity = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 position = GetPlanarPosition();
    const float toStop = GetRemainingDistance(position) - std::max(0.0f, stoppingDistance);
    // Written as a negation so that a NaN speed stops the agent too.
    if (toStop <= ArrivalTolerance || !(speed > 0.0f)) {
        ResetPath();
        return;
    }
    // Speed up towards the top speed, but never faster than what still allows stopping in time.
    const bool isInstant = !(acceleration > 0.0f);
    // From v * v = 2 * a * s: with acceleration 8 and 1 unit left, the limit is 4 units per
    // second.
    const float brakingLimit = isInstant ? speed : std::sqrt(2.0f * acceleration * toStop);
    const float wanted = std::min(speed, brakingLimit);
    currentSpeed = isInstant ? wanted : std::min(wanted, currentSpeed + acceleration * deltaTime);
    float travel = std::min(currentSpeed * deltaTime, toStop);

    glm::vec2 moved = position;
    // One step can pass several corners: with travel 0.5 and a first leg of 0.3, the remaining 0.2
    // goes into the next leg.
    while (travel > 0.0f && !corners.empty()) {
        const float leg = glm::distance(moved, corners.front());
        if (leg <= travel) {
            moved = corners.front();
            travel -= leg;
            corners.erase(corners.begin());
        } else {
            moved += (corners.front() - moved) * (travel / leg);
            travel = 0.0f;
        }
    }
    velocity = (moved - position) / deltaTime;
    Transform& transform = GetTransform();
    const glm::vec3 world = transform.GetPosition();
    transform.SetPosition({ moved.x, moved.y, world.z });
    // ResetPath would also clear velocity; here the arriving step still reports its motion, and
    // the next update zeroes it.
    if (GetRemainingDistance(moved) - std::max(0.0f, stoppingDistance) <= ArrivalTolerance) {
        corners.clear();
        currentSpeed = 0.0f;
    }
}

void NavAgent::Reflect(TypeBuilder<NavAgent>& type)
{
    type.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance);
}

} // namespace Engine
