/*
 * Walks a NavAgent across a NavSurface one frame at a time and checks its route, speed and resting
 * place. The fixture loads the map, places the ground and the walker and runs one step, after
 * which a test sets a destination and keeps stepping. Other tests load malformed maps and prefabs
 * to check the error text, or add NavObstacle objects and compare the surface's current map with
 * its base map.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "support/RuntimeFixture.h"

#include "engine/content/LoadError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// A 20 by 20 square around the origin with a 10 by 10 hole in its middle. The master runs
// counter-clockwise and the obstacle clockwise, and the tests expect the map to load with this
// mix.
constexpr const char* SquareMap = R"({"type": "NavMap",
    "master": [[-10, -10], [10, -10], [10, 10], [-10, 10]],
    "obstacles": [[[-5, -5], [-5, 5], [5, 5], [5, -5]]]})";

class NavAgentTest : public Testing::RuntimeFixture {
protected:
    NavAgentTest()
    {
        WriteContent("nav/square.nav.json", SquareMap);
        ReloadContent();
        // The map file has to be written and the content reloaded before this load asks for it.
        GetScene().CreateObject("Ground").AddComponent<NavSurface>().map = GetContent().Load<NavMap>("nav/square.nav.json");
        walker = &GetScene().CreateObject("Walker");
        // Navigation happens in x and y. The height of 3 is there so that a test can check that
        // walking leaves z alone.
        walker->GetTransform().SetPosition({ -7.0f, 0.0f, 3.0f });
        agent = &walker->AddComponent<NavAgent>();
        agent->speed = 2.0f;
        agent->acceleration = 4.0f;
        Step();
    }

    glm::vec2 Position() const { return glm::vec2(walker->GetTransform().GetPosition()); }

    // Plain pointers to what the scene created in the constructor; the fixture does not delete
    // them.
    SceneObject* walker = nullptr;
    NavAgent* agent = nullptr;
};

TEST_F(NavAgentTest, WalksAroundTheObstacleSpeedingUpAndBrakingToRestOnTheDestination)
{
    agent->SetDestination({ 7.0f, 0.0f });
    ASSERT_TRUE(agent->HasPath());
    float topSpeed = 0.0f;
    float previousSpeed = 0.0f;
    bool sawSpeedUp = false;
    // The cap of 1200 frames is 20 seconds, so an agent that never arrives ends the loop and fails
    // the HasPath check after it. The route is about 20.8 units long, a little over 10 seconds at
    // speed 2.
    for (int frame = 0; frame < 60 * 20 && agent->HasPath(); ++frame) {
        Step();
        const glm::vec2 position = Position();
        // Never inside the obstacle, never off the map.
        EXPECT_FALSE(std::abs(position.x) < 4.999f && std::abs(position.y) < 4.999f) << "frame " << frame;
        EXPECT_LE(std::abs(position.x), 10.0f);
        EXPECT_FLOAT_EQ(walker->GetTransform().GetPosition().z, 3.0f);
        const float speed = agent->GetCurrentSpeed();
        EXPECT_LE(speed, 2.0f + 1e-3f);
        // At 4 units per second squared, one frame of 1/60 second may add about 0.067. A drop in
        // speed gives a negative difference and passes, so braking is not bounded here.
        EXPECT_LE(speed - previousSpeed, 4.0f / 60.0f + 1e-3f); // acceleration is bounded
        // Frame 0 is left out because its previous speed is just the initial zero. The speed must
        // still be growing in a later frame, which a jump straight to full speed would not show.
        sawSpeedUp |= frame > 0 && speed > previousSpeed;
        topSpeed = std::max(topSpeed, speed);
        previousSpeed = speed;
    }
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(sawSpeedUp);
    EXPECT_NEAR(topSpeed, 2.0f, 1e-3f);
    EXPECT_NEAR(Position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 0.0f, 1e-3f);
    Step();
    EXPECT_EQ(agent->GetVelocity(), glm::vec2(0.0f));
}

TEST_F(NavAgentTest, ReportsItsVelocityAlongTheWalkingDirection)
{
    walker->GetTransform().SetPosition({ -8.0f, -8.0f, 0.0f });
    agent->SetDestination({ 8.0f, -8.0f });
    // Full speed takes 2 / 4 = 0.5 seconds, so after one second the agent is cruising, with most
    // of its 16 units still ahead. The lane at y = -8 passes below the obstacle, hence no sideways
    // velocity.
    StepSeconds(1.0);
    const glm::vec2 velocity = agent->GetVelocity();
    EXPECT_GT(velocity.x, 1.9f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(agent->GetCurrentSpeed(), glm::length(velocity), 1e-5f);
}

TEST_F(NavAgentTest, ADestinationInsideTheObstacleEndsOnItsEdge)
{
    // The left edge is nearest, 4 units away against 4.5 for the top one, so the walk ends at (-5,
    // 0.5).
    agent->SetDestination({ -1.0f, 0.5f });
    // The answer is there as soon as the destination is set, before any step.
    EXPECT_FALSE(agent->IsDestinationReachable());
    StepSeconds(10.0);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(Position().x, -5.0f, 0.01f);
    EXPECT_NEAR(Position().y, 0.5f, 0.01f);
}

TEST_F(NavAgentTest, StopsShortByTheStoppingDistance)
{
    walker->GetTransform().SetPosition({ -8.0f, -8.0f, 0.0f });
    agent->stoppingDistance = 0.5f;
    agent->SetDestination({ 0.0f, -8.0f });
    StepSeconds(10.0);
    // The stop is measured back along the path: 0 - 0.5 = -0.5.
    EXPECT_NEAR(Position().x, -0.5f, 1e-3f);
}

TEST_F(NavAgentTest, BrokenNavigationContentIsALoadErrorNamingFileAndPolygon)
{
    struct Case {
        const char* text;
        const char* path;
    };
    // Each path is the place of the fault inside the JSON, with indices from zero: /master/2 is
    // the third point of the master.
    const Case cases[] = {
        { R"({"type": "NavMap", "master": [[0, 0], [4, 4], [4, 0], [0, 3]]})", "/master: expected a simple polygon" },
        { R"({"type": "NavMap", "master": [[0, 0], [4, 0], [4, 4]], "obstacles": [[[1, 1], [2, 1], [1, 9]]]})",
          "/obstacles/0: expected an obstacle inside the master polygon" },
        { R"({"type": "NavMap", "master": [], "obstacles": []})", "/master: expected a polygon of at least 3 points" },
        { R"({"type": "NavMap", "master": [[0, 0], [4, 0], "x"]})", "/master/2: expected a point" },
        { R"({"type": "NavMap", "master": [[0, 0], [4, 0], [4, 4]], "obstacles": [[]]})", "/obstacles/0: expected a polygon" },
    };
    for (const Case& test : cases) {
        WriteContent("nav/broken.nav.json", test.text);
        // All cases overwrite the same file, so the content is reloaded before each load.
        ReloadContent();
        try {
            GetContent().Load("nav/broken.nav.json");
            // Without this, a load that throws nothing would let the case pass unnoticed.
            ADD_FAILURE() << "no error for " << test.text;
        } catch (const LoadError& error) {
            EXPECT_THAT(error.what(), ::testing::StartsWith(std::string("nav/broken.nav.json: ") + test.path));
        }
    }
}

} // namespace
} // namespace Engine

#include "engine/content/Prefab.h"
#include "engine/nav/NavObstacle.h"

namespace Engine {
namespace {

TEST_F(NavAgentTest, EnabledObstaclesAreCutOutOfTheWalkableArea)
{
    // A wall from the central obstacle to the map's top edge: the way over the top is closed.
    WriteContent("gate.prefab.json", R"({"root": {"name": "Gate", "position": [0, 7.5, 0], "components": [
        {"type": "NavObstacle", "polygon": [[-0.5, -2.5], [0.5, -2.5], [0.5, 2.5], [-0.5, 2.5]]}]}})");
    WriteContent("stray.prefab.json", R"({"root": {"name": "Stray", "components": [
        {"type": "NavObstacle", "polygon": [[30, 30], [31, 30], [31, 31]]}]}})");
    ReloadContent();
    // The surface is looked up once, but GetMap is called anew after each change, as the map it
    // returns follows the obstacles in the scene.
    const NavSurface& surface = *GetScene().FindFirst<NavSurface>();
    // The polygon is local to its object: 7.5 - 2.5 = 5 and 7.5 + 2.5 = 10, so the gate reaches
    // exactly from the obstacle's top to the map's border. Touching the border still counts as
    // inside the master.
    SceneObject& gate = GetScene().Instantiate(*GetContent().Load<Prefab>("gate.prefab.json"));
    GetScene().Instantiate(*GetContent().Load<Prefab>("stray.prefab.json"));
    const NavPath closed = surface.GetMap()->FindPath({ -3.0f, 7.0f }, { 3.0f, 7.0f });
    EXPECT_TRUE(closed.reachesDestination);
    for (const glm::vec2& corner : closed.corners)
        EXPECT_LT(corner.y, 7.0f + 1e-3f); // round the bottom, not over the wall
    // The detour has six corners: start, the four corners of the central obstacle, and end.
    EXPECT_GT(closed.corners.size(), 4u);
    // An obstacle that does not fit is logged and left out, and the gate is still cut.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Navigation obstacle Stray left out: expected an obstacle inside the master polygon"));
    EXPECT_TRUE(surface.GetBaseMap()->IsWalkable({ 0.0f, 7.0f }));
    EXPECT_FALSE(surface.GetMap()->IsWalkable({ 0.0f, 7.0f }));

    // Deactivating the object gives its ground back without a step in between, and the path is a
    // single straight leg again.
    gate.SetActive(false);
    const NavPath open = surface.GetMap()->FindPath({ -3.0f, 7.0f }, { 3.0f, 7.0f });
    EXPECT_EQ(open.corners.size(), 2u);
}

TEST_F(NavAgentTest, ABrokenObstaclePolygonIsALoadError)
{
    // The outline crosses itself, which is wrong wherever the object stands, so loading fails. The
    // stray obstacle above has a valid shape and only its position is at fault, which shows once
    // it is in the scene.
    WriteContent("broken.prefab.json", R"({"root": {"name": "Gate", "components": [
        {"type": "NavObstacle", "polygon": [[0, 0], [2, 2], [2, 0], [0, 2]]}]}})");
    ReloadContent();
    try {
        GetContent().Load("broken.prefab.json");
        ADD_FAILURE() << "no error";
    } catch (const LoadError& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("broken.prefab.json: /root/components/0/polygon: expected"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("simple polygon"));
    }
}

} // namespace
} // namespace Engine
