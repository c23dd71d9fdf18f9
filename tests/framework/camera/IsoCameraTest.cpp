/*
 * Steps a test runtime and checks how ISOCameraComponent changes the orthographic size of the
 * Camera on its object, and how it and FollowTargetComponent move their objects toward a target.
 * Each test builds its objects in the fixture's scene, advances time with Step or StepSeconds and
 * reads back the size or position. Values read in mid-motion get a wide tolerance, while end
 * values are compared exactly or nearly so. Input is installed for each test and reset after it,
 * because it is reached through static calls that would otherwise outlive the runtime.
 */
#include "framework/camera/FollowTargetComponent.h"
#include "framework/camera/ISOCameraComponent.h"
#include "support/RuntimeFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Modules::Framework::Camera {
namespace {

class IsoCameraTest : public Testing::RuntimeFixture {
protected:
    IsoCameraTest() { Engine::Input::Install(GetRuntime()); }
    ~IsoCameraTest() override { Engine::Input::Reset(); }
};

TEST_F(IsoCameraTest, ZoomsOutToTwelveAtThreeUnitsASecondAndReversesWithoutAJump)
{
    Engine::SceneObject& object = GetScene().CreateObject("IsoCamera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(6.0f);
    object.AddComponent<ISOCameraComponent>();
    // No key is needed to start the zoom out: 6 + 3 * 1 = 9 here. The next 1.5 seconds would lead
    // to 13.5, so they also prove the stop at 12.
    StepSeconds(1.0);
    const float afterOneSecond = camera.GetOrthographicSize();
    EXPECT_NEAR(afterOneSecond, 9.0f, 0.06f);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 12.0f);

    Engine::Input::KeyDown(Engine::Key::U);
    // A frame has to run while the key is down for the press to be seen. The zoom goes on after
    // the release: 12 - 3 * 0.5 = 10.5.
    Step();
    Engine::Input::KeyUp(Engine::Key::U);
    StepSeconds(0.5);
    const float zoomingIn = camera.GetOrthographicSize();
    EXPECT_NEAR(zoomingIn, 10.5f, 0.06f);
    Engine::Input::KeyDown(Engine::Key::J);
    Step();
    // The size turns round from where it was: no jump to either end.
    EXPECT_LT(std::abs(camera.GetOrthographicSize() - zoomingIn), 0.06f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 12.0f);
}

TEST_F(IsoCameraTest, FollowsAndMovesToItsTargetOnlyInThoseModes)
{
    Engine::SceneObject& object = GetScene().CreateObject("IsoCamera");
    object.GetTransform().SetPosition({ 0.0f, 0.0f, -10.0f });
    object.AddComponent<Engine::Camera>();
    auto& iso = object.AddComponent<ISOCameraComponent>();
    Engine::SceneObject& target = GetScene().CreateObject("Target");
    target.GetTransform().SetPosition({ 1.0f, 0.0f, 5.0f });
    iso.target = &target; // still FreeMove: nothing moves
    StepSeconds(1.0);
    EXPECT_EQ(object.GetTransform().GetPosition(), glm::vec3(0.0f, 0.0f, -10.0f));
    iso.FollowTarget(&target);
    StepSeconds(0.25);
    EXPECT_NEAR(object.GetTransform().GetPosition().x, 0.5f, 0.04f);
    iso.MoveToTarget(&target, true); // teleport has no effect
    // The target's z is 5, but the camera stays at -10, so its depth is not taken from the target.
    StepSeconds(0.5);
    EXPECT_EQ(object.GetTransform().GetPosition(), glm::vec3(1.0f, 0.0f, -10.0f));
}

TEST_F(IsoCameraTest, AFollowerWaitsWithoutBrunnenTargetAndKeepsItsDepth)
{
    Engine::SceneObject& follower = GetScene().CreateObject("Follower");
    follower.GetTransform().SetPosition({ 0.0f, 0.0f, 4.0f });
    auto& follow = follower.AddComponent<FollowTargetComponent>();
    StepSeconds(1.0);
    EXPECT_EQ(follower.GetTransform().GetPosition(), glm::vec3(0.0f, 0.0f, 4.0f));
    Engine::SceneObject& target = GetScene().CreateObject("Target");
    target.GetTransform().SetPosition({ 0.0f, 3.0f, -9.0f });
    follow.FollowTarget(&target, false);
    StepSeconds(0.5);
    EXPECT_NEAR(follower.GetTransform().GetPosition().y, 1.5f, 0.06f);
    StepSeconds(1.0);
    EXPECT_NEAR(follower.GetTransform().GetPosition().y, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(follower.GetTransform().GetPosition().z, 4.0f);

    Engine::SceneObject& well = GetScene().CreateObject("BrunnenTarget");
    well.GetTransform().SetPosition({ 2.0f, 0.0f, 0.0f });
    Engine::SceneObject& second = GetScene().CreateObject("Second");
    // This follower is given no target, so it ends at the object named BrunnenTarget, which has to
    // exist by then.
    second.AddComponent<FollowTargetComponent>();
    StepSeconds(1.0);
    EXPECT_NEAR(second.GetTransform().GetPosition().x, 2.0f, 1e-4f);
}

} // namespace
} // namespace Modules::Framework::Camera
