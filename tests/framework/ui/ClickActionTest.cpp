/*
 * Checks that a press and release on the same object raises its click event, for world objects
 * with a collider and for UI objects. The fixture adds a camera, which relates screen pixels to
 * world positions. Tests place objects, run a frame and tap at pixel coordinates; subscribed
 * handlers collect the names of the objects that were clicked.
 */
#include "support/UiFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/ui/ClickAction.h"

#include <gmock/gmock.h>
#include <vector>

namespace {

using Engine::Input;
using Modules::Framework::UI::ClickAction;

// A camera at z = -10 looking along +z with an orthographic size of 5: the screen's 720 pixels show
// 10 world units, so one world unit is 72 pixels and the world origin is the screen's centre.
class ClickActionTest : public Testing::UiFixture {
protected:
    ClickActionTest()
    {
        Engine::SceneObject& cameraObject = GetScene().CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({ 0, 0, -10 });
        cameraObject.AddComponent<Engine::Camera>();
    }

    ClickAction& AddWorldObject(const std::string& name, glm::vec3 position)
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<Engine::BoxCollider2D>();
        auto& action = object.AddComponent<ClickAction>();
        // The name is captured by value because the handler runs long after the parameter is gone.
        subscriptions.push_back(action.onClick.Subscribe([this, name] { clicked.push_back(name); }));
        return action;
    }

    std::vector<std::string> clicked;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ClickActionTest, AClickOnTheCollidersObjectRaisesOnClick)
{
    AddWorldObject("well", { 0, 0, 0 });
    Step();
    Tap({ 640, 360 });
    EXPECT_THAT(clicked, testing::ElementsAre("well"));
    Tap({ 640 + 72, 360 }); // one unit to the right: beside the unit box
    EXPECT_THAT(clicked, testing::ElementsAre("well"));
}

TEST_F(ClickActionTest, PressAndReleaseMustBothBeOnTheObject)
{
    AddWorldObject("well", { 0, 0, 0 });
    AddWorldObject("bench", { 3, 0, 0 });
    Step();
    // Releases at x = 640 + 216 = 856, the centre of the bench. Neither object may report a click,
    // since each got just one half of it.
    Tap({ 640, 360 }, { 640 + 3 * 72, 360 });
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(ClickActionTest, TheNearestColliderTakesTheClick)
{
    AddWorldObject("behind", { 0, 0, 2 });
    // The box spans x from -0.3 to 0.7 and so still covers the tapped centre. At z = -1 it is 9
    // units from the camera, against 12 for the other, which was added first.
    AddWorldObject("front", { 0.2f, 0, -1 });
    Step();
    Tap({ 640, 360 });
    EXPECT_THAT(clicked, testing::ElementsAre("front"));
}

TEST_F(ClickActionTest, UIAboveTheWorldTakesTheClickInstead)
{
    AddWorldObject("well", { 0, 0, 0 });
    // The panel has no ClickAction of its own; covering the tapped point is enough to block the
    // well.
    AddBox("hud panel", { 640, 360 }, { 200, 200 });
    Step();
    Tap({ 640, 360 });
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(ClickActionTest, OnAUIObjectTheEventSystemDeliversTheClick)
{
    Engine::Image& badge = AddBox("badge", { 200, 200 }, { 100, 100 });
    auto& action = badge.GetSceneObject().AddComponent<ClickAction>();
    const Engine::Subscription badgeListener = action.onClick.Subscribe([this] { clicked.push_back("badge"); });
    Step();
    Tap({ 200, 200 });
    // The badge covers 150 to 250 on both axes, so the release at 400 is outside it and adds no
    // second click.
    Tap({ 200, 200 }, { 400, 400 });
    EXPECT_THAT(clicked, testing::ElementsAre("badge"));
}

} // namespace
