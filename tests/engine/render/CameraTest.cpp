/*
 * Checks the camera's conversions between world, viewport and screen, and the choice of the main
 * camera. Cameras are built in the fixture's scene on a 1280 by 720 screen, and the expected
 * positions follow from that size and the orthographic size. Fixed points pin down scale and
 * direction, while round trips through rotated and partial views check that each conversion undoes
 * its counterpart. Screen y grows downwards and viewport y upwards, and z carries the distance in
 * front of the camera.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using Engine::Camera;

class CameraTest : public Testing::RuntimeFixture {
protected:
    CameraTest() { Engine::Screen::SetSize(1280, 720, 1.0f); }

    // The size is half the height of the view in world units. The scene owns the object, so the
    // returned reference is good only while that object exists.
    Camera& MakeCamera(const glm::vec3& position, float size, const std::string& name = "Camera")
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

// The tolerance absorbs float rounding, which grows with pixel values in the hundreds.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, MapsTheVisibleWorldOntoTheScreen)
{
    Camera& camera = MakeCamera({ 2.0f, 1.0f, -10.0f }, 5.0f);
    // Half the view height is 5 units: 72 pixels per unit on a 720 pixel screen.
    ExpectNear(camera.WorldToScreen({ 2.0f, 1.0f, 0.0f }), { 640.0f, 360.0f, 10.0f });
    // Five units above the camera is the top edge, so y is 0.
    ExpectNear(camera.WorldToScreen({ 2.0f, 6.0f, 0.0f }), { 640.0f, 0.0f, 10.0f });
    // The left edge lies 5 * 16 / 9, about 8.89 units, from the centre, and at 72 pixels per unit
    // that is 640 pixels. The depth is 5 - (-10) = 15.
    ExpectNear(camera.WorldToScreen({ 2.0f - 5.0f * 16.0f / 9.0f, -4.0f, 5.0f }), { 0.0f, 720.0f, 15.0f });
    EXPECT_NEAR(camera.GetAspect(), 16.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(camera.GetViewSize().y, 10.0f, 1e-5f);
    ExpectNear(camera.WorldToViewport({ 2.0f, 1.0f, 0.0f }), { 0.5f, 0.5f, 10.0f });
    // The viewport's (1, 1) is the top right corner, so y comes out as 1 + 5 = 6, and depth 10
    // leads back to the plane z = 0.
    ExpectNear(camera.ViewportToWorld({ 1.0f, 1.0f, 10.0f }), { 2.0f + 5.0f * 16.0f / 9.0f, 6.0f, 0.0f });
}

struct RoundTripCase {
    glm::vec3 position;
    glm::vec3 euler;
    float size;
    // Left, bottom, width and height as fractions of the screen.
    glm::vec4 viewport;
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTripTest, ConversionsRoundTrip)
{
    const RoundTripCase& param = GetParam();
    Camera& camera = MakeCamera(param.position, param.size);
    camera.GetTransform().SetLocalEulerAngles(param.euler);
    camera.SetViewportRect(param.viewport);
    // One point lies off to the side of the view, since the conversions must hold outside the
    // visible area too.
    for (const glm::vec3 world : { glm::vec3(0.0f), glm::vec3(3.5f, -2.25f, 1.0f), glm::vec3(-40.0f, 12.0f, -3.0f) }) {
        ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(world)), world);
        ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(world)), world);
    }
    // Starting from the screen covers two opposite corners and a depth of zero, right at the
    // camera.
    for (const glm::vec3 screen : { glm::vec3(0.0f, 0.0f, 10.0f), glm::vec3(1280.0f, 720.0f, 1.0f), glm::vec3(200.0f, 500.0f, 0.0f) }) {
        ExpectNear(camera.WorldToScreen(camera.ScreenToWorld(screen)), screen);
        ExpectNear(camera.ViewportToScreen(camera.ScreenToViewport(screen)), screen);
    }
}

// The cases are a plain view, one rolled about its viewing axis, one turned about two axes, and
// one confined to a part of the screen.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTripTest,
                         ::testing::Values(RoundTripCase{ { 0, 0, -10 }, { 0, 0, 0 }, 5.0f, { 0, 0, 1, 1 } },
                                           RoundTripCase{ { 12, -3, -50 }, { 0, 0, 30 }, 7.5f, { 0, 0, 1, 1 } },
                                           RoundTripCase{ { 1, 2, -5 }, { 30, 45, 0 }, 12.0f, { 0, 0, 1, 1 } },
                                           RoundTripCase{ { 0, 0, -10 }, { 0, 0, 0 }, 3.0f, { 0.25f, 0.5f, 0.5f, 0.5f } }));

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen)
{
    Camera& camera = MakeCamera({ 0.0f, 0.0f, -10.0f }, 5.0f);
    camera.SetViewportRect({ 0.5f, 0.0f, 0.5f, 0.5f }); // the bottom-right quarter
    const Engine::Rect pixels = camera.GetPixelRect();
    // The bottom half in viewport terms starts at pixel row 360, because pixel rows are counted
    // from the top.
    EXPECT_EQ(pixels, (Engine::Rect{ 640.0f, 360.0f, 640.0f, 360.0f }));
    // The centre of that rectangle is 640 + 320 = 960 across and 360 + 180 = 540 down.
    ExpectNear(camera.WorldToScreen({ 0.0f, 0.0f, 0.0f }), { 960.0f, 540.0f, 10.0f });
}

TEST_F(CameraTest, RotatedCameraLooksAlongItsForwardAxis)
{
    Camera& camera = MakeCamera({ 0.0f, 0.0f, 0.0f }, 5.0f);
    camera.GetTransform().SetLocalEulerAngles({ 0.0f, 90.0f, 0.0f }); // now looking along +x
    ExpectNear(camera.GetForward(), { 1.0f, 0.0f, 0.0f });
    EXPECT_NEAR(camera.WorldToScreen({ 4.0f, 0.0f, 0.0f }).z, 4.0f, 1e-4f);
    // The middle of the top edge is 5 units above the centre. In an orthographic view the ray
    // starts there and runs parallel to the forward axis.
    const Engine::Ray ray = camera.ScreenPointToRay({ 640.0f, 0.0f });
    ExpectNear(ray.origin, { 0.0f, 5.0f, 0.0f });
    ExpectNear(ray.direction, { 1.0f, 0.0f, 0.0f });
}

TEST_F(CameraTest, MainCameraIsTheLiveMainCameraWithTheHighestDepth)
{
    EXPECT_EQ(Camera::FindMain(), nullptr);
    Camera& low = MakeCamera({ 0, 0, -10 }, 5.0f, "Low");
    Camera& high = MakeCamera({ 0, 0, -10 }, 5.0f, "High");
    Camera& helper = MakeCamera({ 0, 0, -10 }, 5.0f, "Helper");
    low.SetDepth(-1.0f);
    high.SetDepth(2.0f);
    // The highest depth of all goes to the camera that is not a main one, so depth alone would
    // pick the wrong camera.
    helper.SetDepth(9.0f);
    helper.SetMain(false);
    EXPECT_EQ(Camera::FindMain(), &high);
    // Deactivating the object takes its camera out of the choice, and the next lower depth wins.
    high.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::FindMain(), &low);
    // This list leaves out the inactive camera but keeps the helper, since being a main camera is
    // not required here.
    const std::vector<Camera*> all = Camera::GetAllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &low);
    EXPECT_EQ(all[1], &helper);
}

} // namespace
