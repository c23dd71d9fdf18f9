/*
 * Checks how a canvas fits its design resolution to the screen, where elements end up in overlay
 * pixels, and which draw items a canvas collects. The tests set a screen size, have the layout
 * brought up to date, directly or through a call that needs it, and compare positions, corners or
 * draw lists. The last group instantiates prefabs and reads positions at once, without stepping a
 * frame. The expected numbers rest on a design size of 1280 x 720.
 */
#include "support/UiFixture.h"

#include "engine/content/Prefab.h"
#include "engine/render/DrawList.h"

#include <gmock/gmock.h>

namespace {

using Engine::Canvas;
using Engine::RectTransform;
using Engine::Screen;

// One screen size and match value with the scale and canvas size they must give. The canvas size
// is the screen size divided by the scale.
struct ScalerCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    float expectedScale;
    glm::vec2 expectedCanvasSize;
};

class CanvasScalerTest : public Testing::UiFixture, public testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesTheDesignResolutionToTheScreen)
{
    const ScalerCase& c = GetParam();
    Screen::SetSize(c.screen.x, c.screen.y);
    // At 0 the width alone sets the scale, at 1 the height alone; values in between blend the two.
    canvas->SetMatchWidthOrHeight(c.match);
    canvas->UpdateLayout();

    EXPECT_NEAR(canvas->GetScaleFactor(), c.expectedScale, 1e-4);
    const glm::vec2 size = canvasObject->FindComponent<RectTransform>()->GetSize();
    // Size is in canvas units, so it differs from the screen size whenever the scale is not 1.
    EXPECT_NEAR(size.x, c.expectedCanvasSize.x, 0.01);
    EXPECT_NEAR(size.y, c.expectedCanvasSize.y, 0.01);
    // The root sits at the screen's centre in overlay pixels, scaled by the factor.
    const glm::vec3 position = canvasObject->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(position.x, static_cast<float>(c.screen.x) * 0.5f);
    EXPECT_FLOAT_EQ(position.y, static_cast<float>(c.screen.y) * 0.5f);
    EXPECT_NEAR(canvasObject->GetTransform().GetLocalScale().x, c.expectedScale, 1e-4);
}

// A 1280 x 640 screen matched by height scales by 640 / 720 = 0.889, and 1280 / 0.889 gives a
// canvas 1440 wide. Matched by width, 1440 x 720 scales by 1440 / 1280 = 1.125, which leaves a
// height of 720 / 1.125 = 640.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    testing::Values(ScalerCase{ "DesignSize", { 1280, 720 }, 1.0f, 1.0f, { 1280, 720 } },
                    ScalerCase{ "Sixteen9Doubled", { 2560, 1440 }, 1.0f, 2.0f, { 1280, 720 } },
                    ScalerCase{ "TwoToOneGetsWiderCanvas", { 1440, 720 }, 1.0f, 1.0f, { 1440, 720 } },
                    ScalerCase{ "TwoToOneSmaller", { 1280, 640 }, 1.0f, 640.0f / 720.0f, { 1440, 720 } },
                    ScalerCase{ "MatchWidth", { 1440, 720 }, 0.0f, 1.125f, { 1280, 640 } },
                    // Halfway in log space: sqrt(1.125 * 1).
                    ScalerCase{ "MatchHalfway", { 1440, 720 }, 0.5f, 1.06066017f, { 1357.6450f, 678.8225f } }),
    [](const testing::TestParamInfo<ScalerCase>& info) { return std::string(info.param.name); });

class CanvasTest : public Testing::UiFixture {};

TEST_F(CanvasTest, ExpandKeepsTheWholeDesignOnNarrowAndWideScreens)
{
    // Expand takes the smaller of the two ratios, so the canvas never gets smaller than the design
    // on either axis. For 1024 x 768 the ratios are 0.8 and 1.067; 0.8 wins and gives 1280 x 960.
    // For 2400 x 1080 they are 1.875 and 1.5; 1.5 wins and gives 1600 x 720.
    canvas->SetScaleMode(Engine::CanvasScaleMode::Expand);
    struct Case {
        glm::ivec2 screen;
        glm::vec2 canvasSize;
    };
    for (const Case c : { Case{ { 1024, 768 }, { 1280, 960 } }, Case{ { 1280, 720 }, { 1280, 720 } },
                          Case{ { 2400, 1080 }, { 1600, 720 } } }) {
        Screen::SetSize(c.screen.x, c.screen.y);
        canvas->UpdateLayout();
        const glm::vec2 size = canvasObject->FindComponent<RectTransform>()->GetSize();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.01) << c.screen.x;
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.01) << c.screen.x;
    }
    // The screen size is set through a static call, so the design size is put back after the loop.
    Screen::SetSize(1280, 720);
}

TEST_F(CanvasTest, CornerAnchoredElementsFollowTheScreensEdges)
{
    auto& box = AddBox("coins", { 0, 0 }, { 200, 64 });
    auto& rect = *box.FindRectTransform();
    // Anchors and pivot both sit in the upper right corner, so the anchored position is the gap
    // between the two corners, in canvas units.
    rect.SetAnchors({ 1, 1 }, { 1, 1 });
    rect.SetPivot({ 1, 1 });
    rect.SetAnchoredPosition({ -16, -16 });

    for (const glm::ivec2 screen : { glm::ivec2(1280, 720), glm::ivec2(1440, 720), glm::ivec2(2560, 1280) }) {
        Screen::SetSize(screen.x, screen.y);
        // The loop never calls UpdateLayout: asking for the corners has to take in the new screen
        // size. At 1280 x 720 the scale is 1 and the corner lies at (1264, 704).
        const auto corners = rect.GetWorldCorners();
        const float scale = canvas->GetScaleFactor();
        // Upper right corner, 16 canvas units in from the screen's upper right corner.
        EXPECT_NEAR(corners[2].x, static_cast<float>(screen.x) - 16 * scale, 1e-3) << screen.x;
        EXPECT_NEAR(corners[2].y, static_cast<float>(screen.y) - 16 * scale, 1e-3) << screen.x;
    }
}

TEST_F(CanvasTest, APopupSlidByOneAndAHalfScreenHeightsIsOffTheScreenAtAnyScale)
{
    for (const glm::ivec2 screen : { glm::ivec2(1280, 720), glm::ivec2(2560, 1440), glm::ivec2(1280, 640) }) {
        Screen::SetSize(screen.x, screen.y);
        auto& popup = AddBox("popup", { 640, 360 }, { 900, 700 });
        auto& rect = *popup.FindRectTransform();
        // A zero offset centres the popup on the canvas, which is half the screen height in
        // overlay pixels at any scale.
        rect.SetAnchoredPosition({ 0, 0 });
        rect.ForceUpdate();
        Engine::Transform& transform = popup.GetTransform();
        const glm::vec3 shown = transform.GetPosition();
        EXPECT_FLOAT_EQ(shown.y, static_cast<float>(screen.y) * 0.5f);

        // The move is made in overlay pixels, not canvas units. At 1280 x 720 the centre goes from
        // 360 down by 864 to -504, and the top edge, 350 above it, ends at -154.
        transform.SetPosition(shown - glm::vec3(0, 1.2f * static_cast<float>(Screen::GetHeight()), 0));
        const auto corners = rect.GetWorldCorners();
        EXPECT_LT(corners[1].y, 0.0f) << "the popup's top edge is below the screen at " << screen.x;
        // The popup is removed before the next screen size, so that each pass measures only its
        // own.
        GetScene().Destroy(popup.GetSceneObject());
        Step();
    }
}

TEST_F(CanvasTest, DrawsGraphicsInHierarchyOrderAsOverlayItemsWithTheCanvasOrder)
{
    canvas->SetSortingOrder(7);
    auto& back = AddBox("back", { 640, 360 }, { 100, 100 });
    back.SetColor(Engine::Color::Rgb(255, 0, 0));
    auto& front = AddBox("front", { 640, 360 }, { 50, 50 });
    front.SetColor(Engine::Color::Rgb(0, 0, 255));
    auto& hidden = AddBox("hidden", { 640, 360 }, { 50, 50 });
    // An inactive object must add no draw item, which is why two items are expected from three
    // boxes.
    hidden.GetSceneObject().SetActive(false);

    Engine::DrawList list;
    canvas->CollectDraws(list);

    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.GetItems()[0].color, back.GetColor());
    EXPECT_EQ(list.GetItems()[1].color, front.GetColor());
    for (const Engine::DrawItem& item : list.GetItems()) {
        EXPECT_EQ(item.space, Engine::DrawSpace::Overlay);
        EXPECT_EQ(item.sortingOrder, 7);
        // The fourth matrix column is the translation, here the centre of the box in overlay
        // pixels.
        EXPECT_FLOAT_EQ(item.matrix[3].x, 640);
        EXPECT_FLOAT_EQ(item.matrix[3].y, 360);
    }
}

TEST_F(CanvasTest, ANestedCanvasWithItsOwnSortingDrawsItsSubtreeItself)
{
    Engine::SceneObject& popupObject = GetScene().CreateObject("popup", canvasObject);
    auto& popupCanvas = popupObject.AddComponent<Canvas>();
    // With its own sorting the nested canvas takes over its subtree: the root collects only
    // "under" and the popup canvas only "panel", so nothing is drawn twice.
    popupCanvas.SetOverrideSorting(true);
    popupCanvas.SetSortingOrder(50);
    popupObject.FindComponent<RectTransform>()->StretchToParent();
    AddBox("under", { 640, 360 }, { 100, 100 });
    auto& panel = AddBox("panel", { 640, 360 }, { 100, 100 }, &popupObject);

    Engine::DrawList rootItems;
    canvas->CollectDraws(rootItems);
    Engine::DrawList popupItems;
    popupCanvas.CollectDraws(popupItems);

    EXPECT_EQ(rootItems.Size(), 1u);
    ASSERT_EQ(popupItems.Size(), 1u);
    EXPECT_EQ(popupItems.GetItems()[0].sortingOrder, 50);
    EXPECT_FLOAT_EQ(popupItems.GetItems()[0].matrix[3].x, 640);
    // The panel belongs to the nearest canvas above it, not to the root.
    EXPECT_EQ(panel.FindCanvas(), &popupCanvas);
}

} // namespace

namespace {

class CanvasLayoutOnAppearTest : public Testing::UiFixture {};

// A popup measures where its panel is in its first frame; nothing may have been drawn by then.
TEST_F(CanvasLayoutOnAppearTest, AnInstantiatedCanvasIsLaidOutAtOnce)
{
    WriteContent("prefabs/popup.prefab.json", R"({"root": {"name": "Popup", "components": [
        {"type": "Canvas", "sortingOrder": 100}], "children": [
        {"name": "Panel", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "sizeDelta": [200, 100], "anchoredPosition": [10, -20]}]}]}})");
    ReloadContent();
    Engine::SceneObject& popup = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("prefabs/popup.prefab.json"));

    const glm::vec3 panel = popup.FindChild("Panel")->GetTransform().GetPosition();
    // The panel hangs from the canvas's upper left corner at (0, 720), and its pivot is its own
    // upper left corner, so the offset (10, -20) puts its position at (10, 700).
    EXPECT_FLOAT_EQ(panel.x, 10);
    EXPECT_FLOAT_EQ(panel.y, 720 - 20);
    // The prefab's root is itself a canvas, so it sits at the centre of the 1280 x 720 screen.
    EXPECT_EQ(popup.GetTransform().GetPosition(), glm::vec3(640, 360, 0));
}

TEST_F(CanvasLayoutOnAppearTest, AnObjectAddedUnderALiveCanvasIsPlacedWhenItIsSwitchedOn)
{
    WriteContent("prefabs/badge.prefab.json", R"({"root": {"name": "Badge", "components": [
          {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "sizeDelta": [64, 64], "anchoredPosition": [-8, 8]}]}})");
    ReloadContent();
    Engine::SceneObject& badge =
        GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("prefabs/badge.prefab.json"), canvasObject);
    // The badge is pinned to the lower right corner at (1280, 0), and the offset (-8, 8) moves it
    // inwards. It is read straight after Instantiate, with no Step or UpdateLayout.
    EXPECT_EQ(glm::vec2(badge.GetTransform().GetPosition()), glm::vec2(1280 - 8, 8));
}

} // namespace
