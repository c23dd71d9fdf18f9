/*
 * Checks how row and column groups place and size their children. Each case builds a group with
 * three active children and an inactive one, forces the layout and compares every active child's
 * rectangle in the group's frame. Rectangles are given by their lower left corner with y upwards,
 * so a column starts at the top and its y values fall from child to child.
 */
#include "support/RuntimeFixture.h"

#include "engine/scene/Scene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using Engine::Alignment;
using Engine::LayoutGroup;
using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;

// A case picks the direction, the alignment and which sides the group controls. A side it does not
// control keeps the child's own size.
struct GroupCase {
    const char* name;
    bool isVertical;
    Alignment alignment;
    bool controlWidth;
    bool controlHeight;
    std::vector<Rect> expected; // each child's rectangle in the group's frame
};

// A 300 x 400 group centred on its origin (-150..150, -200..200), padding left 10, right 20, top 30,
// bottom 40, spacing 5; so the padded area is x -140..130 (270 wide) and y -160..170 (330 high).
// The children are 100 x 50, 80 x 60 and 120 x 40, the second one with a pivot at its top right.
class LayoutGroupTest : public Testing::RuntimeFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroupTest, ArrangesTheChildrenInThePaddedArea)
{
    const GroupCase& c = GetParam();
    SceneObject& groupObject = GetScene().CreateObject("group");
    groupObject.AddComponent<RectTransform>().SetSizeDelta({ 300, 400 });
    // The cast gives both branches a common type; the two group classes are siblings, and their
    // pointers would not convert to each other.
    LayoutGroup* group = c.isVertical ? static_cast<LayoutGroup*>(&groupObject.AddComponent<Engine::VerticalLayoutGroup>())
                                      : &groupObject.AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetPadding({ 10, 20, 30, 40 });
    group->SetSpacing(5);
    group->SetChildAlignment(c.alignment);
    group->SetControlChildWidth(c.controlWidth);
    group->SetControlChildHeight(c.controlHeight);

    std::vector<RectTransform*> children;
    for (const glm::vec2 size : { glm::vec2(100, 50), glm::vec2(80, 60), glm::vec2(120, 40) }) {
        SceneObject& child = GetScene().CreateObject("child", &groupObject);
        auto& rect = child.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        children.push_back(&rect);
    }
    // The group has to allow for a pivot away from the centre: the child's position changes with
    // it, but the rectangle it covers must not.
    children[1]->SetPivot({ 1, 1 });
    // An inactive child takes no room.
    SceneObject& inactive = GetScene().CreateObject("inactive", &groupObject);
    inactive.AddComponent<RectTransform>().SetSizeDelta({ 500, 500 });
    inactive.SetActive(false);

    // The last child is updated first, so the arrangement may not depend on the order in which the
    // children ask for it.
    children.back()->ForceUpdate();
    children[0]->ForceUpdate();
    children[1]->ForceUpdate();

    // The loop indexes both lists together, so their sizes must agree before it runs.
    ASSERT_EQ(c.expected.size(), children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const Rect own = children[i]->GetRect();
        const glm::vec2 position(children[i]->GetTransform().GetLocalPosition());
        // Adding the position to the child's own rectangle gives its place in the group's frame,
        // whatever its pivot.
        const Rect placed{ own.x + position.x, own.y + position.y, own.width, own.height };
        EXPECT_NEAR(placed.x, c.expected[i].x, 1e-3) << "child " << i;
        EXPECT_NEAR(placed.y, c.expected[i].y, 1e-3) << "child " << i;
        EXPECT_NEAR(placed.width, c.expected[i].width, 1e-3) << "child " << i;
        EXPECT_NEAR(placed.height, c.expected[i].height, 1e-3) << "child " << i;
    }
}

// The size each of three children gets along the main axis when the group controls it: the padded
// length less two gaps of 5, split evenly. That is about 106.67 in a column and 86.67 in a row.
constexpr float Shared = (330.0f - 10.0f) / 3.0f;
constexpr float SharedRow = (270.0f - 10.0f) / 3.0f;

// ColumnUpperLeft starts at the top, 170: the first child's lower edge is 170 - 50 = 120, the next
// 120 - 5 - 60 = 55, then 55 - 5 - 40 = 10. ColumnLowerRight rests on -160 instead, so its last
// child is at -160 and the one above at -160 + 40 + 5 = -115. In RowMiddleCenter the spare room is
// 270 - 310 = -40; half of it moves the start from -140 to -160, and the row ends at 150.
INSTANTIATE_TEST_SUITE_P(
    Groups, LayoutGroupTest,
    testing::Values(
        GroupCase{ "ColumnUpperLeft", true, Alignment::UpperLeft, false, false, { { -140, 120, 100, 50 }, { -140, 55, 80, 60 }, { -140, 10, 120, 40 } } },
        // 160 of 330 used: the block starts 85 below the top; each child centred across.
        GroupCase{ "ColumnMiddleCenter", true, Alignment::MiddleCenter, false, false, { { -55, 35, 100, 50 }, { -45, -30, 80, 60 }, { -65, -75, 120, 40 } } },
        GroupCase{ "ColumnLowerRight", true, Alignment::LowerRight, false, false, { { 30, -50, 100, 50 }, { 50, -115, 80, 60 }, { 10, -160, 120, 40 } } },
        GroupCase{ "ColumnControlsWidth", true, Alignment::UpperLeft, true, false, { { -140, 120, 270, 50 }, { -140, 55, 270, 60 }, { -140, 10, 270, 40 } } },
        GroupCase{ "ColumnControlsBoth", true, Alignment::UpperLeft, true, true, { { -140, 170 - Shared, 270, Shared }, { -140, 170 - 2 * Shared - 5, 270, Shared }, { -140, -160, 270, Shared } } },
        GroupCase{ "RowUpperLeft", false, Alignment::UpperLeft, false, false, { { -140, 120, 100, 50 }, { -35, 110, 80, 60 }, { 50, 130, 120, 40 } } },
        // 310 of 270 used: the row overflows the padded area to the right, centred on the cross axis.
        GroupCase{ "RowMiddleCenter", false, Alignment::MiddleCenter, false, false, { { -160, -20, 100, 50 }, { -55, -25, 80, 60 }, { 30, -15, 120, 40 } } },
        GroupCase{ "RowControlsBoth", false, Alignment::LowerLeft, true, true, { { -140, -160, SharedRow, 330 }, { -140 + SharedRow + 5, -160, SharedRow, 330 }, { -140 + 2 * SharedRow + 10, -160, SharedRow, 330 } } }),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST(LayoutGroupAlignment, FractionsRunFromLowerLeftToUpperRight)
{
    // x runs from left to right and y from bottom to top, so an upper alignment has a y of 1.
    EXPECT_EQ(Engine::AlignmentFraction(Alignment::UpperLeft), glm::vec2(0, 1));
    EXPECT_EQ(Engine::AlignmentFraction(Alignment::MiddleCenter), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(Engine::AlignmentFraction(Alignment::LowerRight), glm::vec2(1, 0));
    EXPECT_EQ(Engine::AlignmentFraction(Alignment::UpperRight), glm::vec2(1, 1));
}

} // namespace
