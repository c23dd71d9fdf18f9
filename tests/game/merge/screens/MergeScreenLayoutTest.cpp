/*
 * Opens the merge board on displays of several sizes and measures in world units where its parts
 * end up. Box is the common measure: CornersOf turns a sprite's local bounds or a RectTransform
 * into an axis-aligned box, and the tests ask whether one box lies inside another. The
 * parameterised test runs once per ScreenShape, the safe area test changes the screen's insets
 * before and after opening, and the two math tests call MergeScreenLayout directly with plain
 * numbers.
 */
#include "support/GameBoardFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/Resource.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/screens/MergeScreen.h"
#include "game/merge/screens/MergeScreenLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Modules::Game::Merge::Resource;
using Modules::Game::Merge::Tile;
using Modules::Game::Merge::TileManager;
using Modules::Game::UI::Screens::Merge::MergeScreen;
using Modules::Game::UI::Screens::Merge::MergeScreenLayout;

// Starts inverted, with min at the largest float and max at the lowest, so that the first Add sets
// both to that point. A box without points passes all four comparisons in IsInside, so a check on
// containment says something only once points were added.
struct Box {
    glm::vec2 min{ std::numeric_limits<float>::max() };
    glm::vec2 max{ std::numeric_limits<float>::lowest() };
    void Add(const glm::vec3& point)
    {
        min = glm::min(min, glm::vec2(point));
        max = glm::max(max, glm::vec2(point));
    }
    glm::vec2 Size() const { return max - min; }
    // The slack of one world unit absorbs rounding: a box that reaches 640.8 still counts as
    // inside one that ends at 640.
    bool IsInside(const Box& outer, float slack = 1.0f) const
    {
        return min.x >= outer.min.x - slack && min.y >= outer.min.y - slack && max.x <= outer.max.x + slack &&
               max.y <= outer.max.y + slack;
    }
};

// All four corners are transformed, not just Min() and Max(), because a rotated rectangle can
// reach furthest with the other two. A square turned by 45 degrees has its sideways extremes at
// exactly those.
Box CornersOf(const Engine::Transform& transform, const Engine::Rect& local)
{
    Box box;
    for (const glm::vec2 corner : { local.Min(), glm::vec2(local.XMax(), local.y), local.Max(), glm::vec2(local.x, local.YMax()) })
        box.Add(transform.TransformPoint(glm::vec3(corner, 0.0f)));
    return box;
}

Box CornersOf(Engine::RectTransform& rect)
{
    Box box;
    for (const glm::vec3& corner : rect.GetWorldCorners())
        box.Add(corner);
    return box;
}

// Only width and height go into OpenBoard; the other two values are what the tile holder is
// expected to have afterwards.
struct ScreenShape {
    int width;
    int height;
    glm::vec2 anchoredPosition; // of the tile holder
    glm::vec3 eulerAngles;
};

class MergeScreenLayoutTest : public Testing::Merge::GameBoardFixture, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(MergeScreenLayoutTest, TheBoardFillsItsSpaceAndNothingIsCutOff)
{
    const ScreenShape shape = GetParam();
    MergeScreen& screen = OpenBoard(shape.width, shape.height);

    Engine::SceneObject* holder = screen.tilesHolder.Get();
    ASSERT_NE(holder, nullptr);
    const auto* holderRect = holder->FindComponent<Engine::RectTransform>();
    ASSERT_NE(holderRect, nullptr) << "the tile holder is placed by its anchored position";
    EXPECT_NEAR(holderRect->GetAnchoredPosition().x, shape.anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(holderRect->GetAnchoredPosition().y, shape.anchoredPosition.y, 1e-3f);
    const glm::quat expected = Engine::Transform::EulerToQuaternion(shape.eulerAngles);
    // A quaternion and its negative stand for the same rotation, so the dot product may come out
    // as 1 or -1. Taking its absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(holder->GetTransform().GetLocalRotation(), expected)), 1.0f, 1e-5f);

    const Engine::Camera* camera = Engine::Camera::FindMain();
    ASSERT_NE(camera, nullptr);
    Box view;
    const glm::vec2 centre(camera->GetTransform().GetPosition());
    // Two opposite corners are enough here, since the view is measured as an unrotated rectangle
    // around the camera's centre.
    view.Add(glm::vec3(centre - camera->GetViewSize() * 0.5f, 0.0f));
    view.Add(glm::vec3(centre + camera->GetViewSize() * 0.5f, 0.0f));
    // The view may grow past 1280 by 720 on one axis but not shrink below it on either. A 1024 by
    // 768 display that shows the full 1280 units of width sees 960 units of height.
    EXPECT_GE(view.Size().x, 1280.0f - 0.5f) << "the design width is always in view";
    EXPECT_GE(view.Size().y, 720.0f - 0.5f) << "the design height is always in view";

    // The backdrop covers the whole view: no bars at the sides.
    ASSERT_NE(screen.background.Get(), nullptr);
    // The test runs from the view to the backdrop: the view has to lie inside the backdrop, while
    // for the HUD below the parts have to lie inside the view.
    EXPECT_TRUE(view.IsInside(CornersOf(screen.background->GetTransform(), screen.background->GetLocalBounds())));

    // Every part of the HUD is on the screen.
    for (Engine::Graphic* graphic : screen.hud->GetSceneObject().FindComponentsInChildren<Engine::Graphic>()) {
        if (auto* rect = graphic->GetSceneObject().FindComponent<Engine::RectTransform>()) {
            EXPECT_TRUE(CornersOf(*rect).IsInside(view)) << graphic->GetSceneObject().GetName();
        }
    }

    // The diamond stays in the board's space and fills it along one side.
    const Box space = CornersOf(*screen.boardSpace);
    auto* tiles = GetScene().FindFirst<TileManager>();
    ASSERT_NE(tiles, nullptr);
    Box board;
    for (int index = 0; index < tiles->GetTileCount(); ++index) {
        const Tile* tile = tiles->FindTile(index);
        const auto* sprite = tile->GetSceneObject().FindComponent<Engine::SpriteRenderer>();
        const Box tileBox = CornersOf(tile->GetTransform(), sprite->GetLocalBounds());
        // Adding both corners of each tile's box makes board the box around the whole diamond,
        // whatever order the tiles come in.
        board.Add(glm::vec3(tileBox.min, 0.0f));
        board.Add(glm::vec3(tileBox.max, 0.0f));
        // An item on the tile sits inside it and clear of its neighbours.
        if (const Resource* item = tile->GetResourceHeld()) {
            const auto* itemSprite = item->GetSceneObject().FindComponent<Engine::SpriteRenderer>();
            const Box itemBox = CornersOf(item->GetTransform(), itemSprite->GetLocalBounds());
            // An item may be as tall as its tile's box but only half as wide; the 0.01 is for
            // rounding.
            EXPECT_LE(itemBox.Size().y, tileBox.Size().y + 0.01f) << item->GetSceneObject().GetName();
            EXPECT_LE(itemBox.Size().x, tileBox.Size().x * 0.5f + 0.01f) << item->GetSceneObject().GetName();
            const glm::vec2 itemCentre = (itemBox.min + itemBox.max) * 0.5f;
            const glm::vec2 tileCentre = (tileBox.min + tileBox.max) * 0.5f;
            EXPECT_NEAR(itemCentre.x, tileCentre.x, 0.5f);
            EXPECT_NEAR(itemCentre.y, tileCentre.y, 0.5f);
        }
    }
    EXPECT_TRUE(board.IsInside(space)) << "board " << board.min.x << "," << board.min.y << " .. " << board.max.x << ","
                                       << board.max.y;
    // One matching side is enough, because the board keeps its proportions. A 100 by 40 board in a
    // 300 by 80 space becomes 200 by 80: the height is filled and the width is not. A board box
    // without tiles would fail both comparisons.
    const bool fillsWidth = std::abs(board.Size().x - space.Size().x) < 1.0f;
    const bool fillsHeight = std::abs(board.Size().y - space.Size().y) < 1.0f;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "as large as the space allows";
    EXPECT_NEAR((board.min.x + board.max.x) * 0.5f, (space.min.x + space.max.x) * 0.5f, 1.0f) << "centred";
    EXPECT_NEAR((board.min.y + board.max.y) * 0.5f, (space.min.y + space.max.y) * 0.5f, 1.0f) << "centred";

    // The trash can stands on the screen.
    ASSERT_NE(manager, nullptr);
    const glm::vec3 trash = manager->trashCan->GetTransform().GetPosition();
    // Compares the trash can's position, not its bounds, and strictly: a point on the view's edge
    // does not pass.
    EXPECT_TRUE(glm::all(glm::greaterThan(glm::vec2(trash), view.min)) && glm::all(glm::lessThan(glm::vec2(trash), view.max)));
}

// Aspects from 4:3 up to about 2.22 cover both placements by aspect and the authored one. 1680 by
// 1050 (1.6) expects the same placement as 1280 by 720 (1.78), while the shapes from 2.0 upward
// expect the wide one.
INSTANTIATE_TEST_SUITE_P(
    ScreenShapes, MergeScreenLayoutTest,
    ::testing::Values(ScreenShape{ 1024, 768, { -801.8f, -423.1f }, { 61.85f, -1.3f, 45.0f } }, // 4:3, as authored
                      ScreenShape{ 1280, 720, { -801.0f, -423.0f }, { 61.8f, -2.8f, 44.03f } },
                      ScreenShape{ 1440, 720, { -801.8f, -423.1f }, { 61.85f, -1.3f, 45.0f } },
                      ScreenShape{ 2400, 1080, { -801.8f, -423.1f }, { 61.85f, -1.3f, 45.0f } },
                      ScreenShape{ 1680, 1050, { -801.0f, -423.0f }, { 61.8f, -2.8f, 44.03f } },  // 16:10
                      ScreenShape{ 1584, 720, { -801.8f, -423.1f }, { 61.85f, -1.3f, 45.0f } })); // 2.2:1

// A phone with a notch on the left and a bar at the bottom: the HUD keeps clear of both, and the
// backdrop still fills the screen.
class MergeScreenSafeAreaTest : public Testing::Merge::GameBoardFixture {};

TEST_F(MergeScreenSafeAreaTest, TheHudStaysInsideTheSafeArea)
{
    const glm::vec4 insets{ 120.0f, 0.0f, 40.0f, 30.0f }; // left, top, right, bottom in pixels
    // Set before the board opens, so the first layout already has the insets to work with.
    Engine::Screen::SetSafeAreaInsets(insets);
    MergeScreen& screen = OpenBoard(2400, 1080);
    const Engine::Camera* camera = Engine::Camera::FindMain();
    const glm::vec2 centre(camera->GetTransform().GetPosition());
    const glm::vec2 view = camera->GetViewSize();
    // Insets are in pixels and boxes in world units. With a view 720 units high, one pixel is 2/3
    // of a unit, so the left inset of 120 pixels takes 80 units.
    const float unitsPerPixel = view.y / 1080.0f;
    Box safe;
    // World y grows upward, so the bottom inset (w) belongs to the lower corner and the top inset
    // (y) to the upper one.
    safe.Add(glm::vec3(centre - view * 0.5f + glm::vec2(insets.x, insets.w) * unitsPerPixel, 0.0f));
    safe.Add(glm::vec3(centre + view * 0.5f - glm::vec2(insets.z, insets.y) * unitsPerPixel, 0.0f));
    for (Engine::Graphic* graphic : screen.hud->GetSceneObject().FindComponentsInChildren<Engine::Graphic>()) {
        if (auto* rect = graphic->GetSceneObject().FindComponent<Engine::RectTransform>()) {
            EXPECT_TRUE(CornersOf(*rect).IsInside(safe)) << graphic->GetSceneObject().GetName();
        }
    }
    Box all;
    all.Add(glm::vec3(centre - view * 0.5f, 0.0f));
    all.Add(glm::vec3(centre + view * 0.5f, 0.0f));
    EXPECT_TRUE(all.IsInside(CornersOf(screen.background->GetTransform(), screen.background->GetLocalBounds())));

    // A device turned the other way reports other insets; the screen follows in the next frame.
    Engine::Screen::SetSafeAreaInsets(glm::vec4(0.0f));
    Step();
    const Box home = CornersOf(*GetScene().FindObjectByName("Home")->FindComponent<Engine::RectTransform>());
    // With the insets, the HUD check kept the button right of safe.min.x, give or take the slack.
    // Lying left of that line now shows that the layout ran again after opening.
    EXPECT_LT(home.min.x, safe.min.x) << "the home button moved back toward the edge";
}

TEST(MergeScreenLayoutMath, NarrowDisplaysSeeTheFullDesignWidth)
{
    // The result is half the view's height. The width needs 1280 / aspect / 2: exactly 360 at
    // 16:9, about 291 at 2.2, where the 360 passed in still holds, and 480 at 4:3, where the width
    // decides.
    EXPECT_FLOAT_EQ(MergeScreenLayout::FitOrthographicSize(16.0f / 9.0f, 360.0f, { 1280.0f, 720.0f }), 360.0f);
    EXPECT_FLOAT_EQ(MergeScreenLayout::FitOrthographicSize(2.2f, 360.0f, { 1280.0f, 720.0f }), 360.0f);
    EXPECT_FLOAT_EQ(MergeScreenLayout::FitOrthographicSize(4.0f / 3.0f, 360.0f, { 1280.0f, 720.0f }), 480.0f);
}

TEST(MergeScreenLayoutMath, TheBoardIsScaledToTheTighterSideAndCentred)
{
    // The width would allow a scale of 3 (300 / 100) and the height 2 (80 / 40), so the smaller
    // wins. The board's rectangle is centred on zero, so its position is simply the middle of the
    // space, (150, 40).
    const auto fit = MergeScreenLayout::FitBoard(Engine::Rect{ -50.0f, -20.0f, 100.0f, 40.0f }, Engine::Rect{ 0.0f, 0.0f, 300.0f, 80.0f });
    EXPECT_FLOAT_EQ(fit.scale, 2.0f);
    EXPECT_EQ(fit.position, glm::vec2(150.0f, 40.0f));
}

} // namespace
