/*
 * Checks how a rectangle is placed from its parent's rectangle by anchors, pivot, size delta and
 * anchored position. The tests set these values, apply the layout or ask for world corners, and
 * compare the transform's position with the rectangle around the pivot. They also cover moves made
 * directly on the transform, which a later layout must keep, and an object whose parent has no
 * rectangle.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;

// One combination of layout inputs. The expected position is where the pivot lands, and the
// expected rectangle is measured from that pivot.
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 sizeDelta;
    glm::vec2 anchoredPosition;
    glm::vec2 expectedPosition; // local position in the parent's frame
    Rect expectedRect;          // own rectangle in the object's frame
};

class RectTransformPlacementTest : public Testing::RuntimeFixture,
                                   public testing::WithParamInterface<PlacementCase> {};

// The parent is a 400 x 200 box centred on its origin: its rectangle runs from (-200, -100) to
// (200, 100).
TEST_P(RectTransformPlacementTest, PlacesTheObjectFromTheParentRectangle)
{
    const PlacementCase& c = GetParam();
    SceneObject& parent = GetScene().CreateObject("parent");
    parent.AddComponent<RectTransform>().SetSizeDelta({ 400, 200 });
    SceneObject& child = GetScene().CreateObject("child", &parent);
    // The depth is set so that the test can see that the layout writes only x and y.
    child.GetTransform().SetLocalPosition({ 0, 0, 7 });
    auto& rect = child.AddComponent<RectTransform>();
    // Where the two anchors are equal, the size delta is the size itself; where they differ, it is
    // added to the span between them.
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);

    rect.ApplyLayout();

    const glm::vec3 position = child.GetTransform().GetLocalPosition();
    EXPECT_FLOAT_EQ(position.x, c.expectedPosition.x);
    EXPECT_FLOAT_EQ(position.y, c.expectedPosition.y);
    EXPECT_FLOAT_EQ(position.z, 7.0f) << "layout leaves z alone";
    const Rect own = rect.GetRect();
    EXPECT_FLOAT_EQ(own.x, c.expectedRect.x);
    EXPECT_FLOAT_EQ(own.y, c.expectedRect.y);
    EXPECT_FLOAT_EQ(own.width, c.expectedRect.width);
    EXPECT_FLOAT_EQ(own.height, c.expectedRect.height);
}

// In PointAtTopLeftWithTopLeftPivot the anchor is the corner (-200, 100), and adding (24, -24)
// gives (-176, 76). With the pivot at the top left, the rectangle reaches 50 down from there. In
// StretchBothWithMargins the anchors span 400 x 200, so the deltas -20 and -40 leave 380 x 160. In
// StretchHeightOnTheLeftEdge only the height spans the parent: 80 wide, 200 + 0 high, at x -200 +
// 5 = -195.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformPlacementTest,
    testing::Values(
        PlacementCase{ "PointAtCentre", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 100, 50 }, { 10, 20 }, { 10, 20 }, { -50, -25, 100, 50 } },
        PlacementCase{ "PointAtTopLeftWithTopLeftPivot", { 0, 1 }, { 0, 1 }, { 0, 1 }, { 100, 50 }, { 24, -24 }, { -176, 76 }, { 0, -50, 100, 50 } },
        PlacementCase{ "PointAtBottomRightWithItsPivot", { 1, 0 }, { 1, 0 }, { 1, 0 }, { 100, 50 }, { -10, 10 }, { 190, -90 }, { -100, 0, 100, 50 } },
        PlacementCase{ "StretchBothWithMargins", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { -20, -40 }, { 0, 0 }, { 0, 0 }, { -190, -80, 380, 160 } },
        PlacementCase{ "StretchWidthPinnedToMiddle", { 0, 0.5f }, { 1, 0.5f }, { 0.5f, 0 }, { -40, 60 }, { 0, 10 }, { 0, 10 }, { -180, 0, 360, 60 } },
        PlacementCase{ "StretchHeightOnTheLeftEdge", { 0, 0 }, { 0, 1 }, { 0, 0.5f }, { 80, 0 }, { 5, 0 }, { -195, 0 }, { 0, -100, 80, 200 } }),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class RectTransformTest : public Testing::RuntimeFixture {};

TEST_F(RectTransformTest, StretchToParentInsetsByTheMargins)
{
    SceneObject& parent = GetScene().CreateObject("parent");
    parent.AddComponent<RectTransform>().SetSizeDelta({ 400, 200 });
    SceneObject& child = GetScene().CreateObject("child", &parent);
    auto& rect = child.AddComponent<RectTransform>();
    // An off-centre pivot shows that the margins hold for the rectangle's edges, not for the
    // pivot's position.
    rect.SetPivot({ 0, 1 });
    rect.StretchToParent({ 10, 20, 30, 40 }); // left, bottom, right, top

    const auto corners = rect.GetWorldCorners();
    // The parent runs from (-200, -100) to (200, 100), so the left edge is -200 + 10, the bottom
    // -100 + 20, the right 200 - 30 and the top 100 - 40.
    EXPECT_FLOAT_EQ(corners[0].x, -190); // lower left
    EXPECT_FLOAT_EQ(corners[0].y, -80);
    EXPECT_FLOAT_EQ(corners[2].x, 170); // upper right
    EXPECT_FLOAT_EQ(corners[2].y, 60);
}

TEST_F(RectTransformTest, WorldCornersFollowTheParentsTransformAndLayOutTheChainFirst)
{
    SceneObject& parent = GetScene().CreateObject("parent");
    parent.GetTransform().SetLocalPosition({ 1000, 500, 0 });
    parent.GetTransform().SetLocalScale({ 2, 2, 1 });
    parent.AddComponent<RectTransform>().SetSizeDelta({ 400, 200 });
    SceneObject& child = GetScene().CreateObject("child", &parent);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchors({ 1, 1 }, { 1, 1 });
    rect.SetSizeDelta({ 20, 10 });

    // No layout ran yet: the corners must still be where the anchors put the box.
    const auto corners = rect.GetWorldCorners();
    // The child's centre is on the parent's upper right corner (200, 100), and its lower left
    // corner is 10 and 5 short of that. The parent's scale doubles this before its position is
    // added: 1000 + 2 * 190 = 1380 and 500 + 2 * 95 = 690.
    EXPECT_FLOAT_EQ(corners[0].x, 1000 + 2 * (200 - 10));
    EXPECT_FLOAT_EQ(corners[0].y, 500 + 2 * (100 - 5));
    EXPECT_FLOAT_EQ(corners[2].x, 1000 + 2 * (200 + 10));
    EXPECT_FLOAT_EQ(corners[2].y, 500 + 2 * (100 + 5));
}

TEST_F(RectTransformTest, MovesMadeToTheTransformAreKeptWhenTheParentResizes)
{
    SceneObject& parent = GetScene().CreateObject("parent");
    auto& parentRect = parent.AddComponent<RectTransform>();
    parentRect.SetSizeDelta({ 400, 200 });
    SceneObject& child = GetScene().CreateObject("child", &parent);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchors({ 1, 0.5f }, { 1, 0.5f });
    rect.ApplyLayout();
    // The anchor is the middle of the parent's right edge, half of 400 from its centre.
    EXPECT_FLOAT_EQ(child.GetTransform().GetLocalPosition().x, 200);

    // A tween slides the child down by 300.
    child.GetTransform().SetLocalPosition({ 200, -300, 0 });
    // The anchored position is read back from the moved transform as its distance from the anchor:
    // 200 - 200 = 0 and -300 - 0 = -300.
    EXPECT_EQ(rect.GetAnchoredPosition(), glm::vec2(0, -300));
    parentRect.SetSizeDelta({ 600, 200 });
    // The wider parent moves the anchor from 200 to 300. The offset of -300 is kept, so only x
    // changes.
    rect.ApplyLayout();

    EXPECT_EQ(glm::vec2(child.GetTransform().GetLocalPosition()), glm::vec2(300, -300));
    // Setting the anchored position replaces the move instead of adding to it.
    rect.SetAnchoredPosition({ 0, 0 });
    rect.ApplyLayout();
    EXPECT_EQ(glm::vec2(child.GetTransform().GetLocalPosition()), glm::vec2(300, 0));
}

TEST_F(RectTransformTest, WithoutAParentRectangleTheTransformKeepsItsPosition)
{
    SceneObject& object = GetScene().CreateObject("world label");
    object.GetTransform().SetLocalPosition({ 3, 4, 5 });
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({ 2, 1 });
    rect.SetPivot({ 0.5f, 0 });
    // With no parent rectangle there is nothing to anchor to, so this offset must have no effect
    // on the position.
    rect.SetAnchoredPosition({ 100, 100 });

    rect.ApplyLayout();

    EXPECT_EQ(object.GetTransform().GetLocalPosition(), glm::vec3(3, 4, 5));
    const Rect own = rect.GetRect();
    // Size and pivot still count: 2 wide around a centred pivot starts at -1, and a pivot at the
    // bottom puts y at 0.
    EXPECT_EQ(own, (Rect{ -1, 0, 2, 1 }));
}

} // namespace
