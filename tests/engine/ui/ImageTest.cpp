/*
 * Checks which rectangle, texture area and colour an image hands to the renderer. Most tests
 * configure an image in a box, let the canvas collect its draws and inspect the resulting item;
 * the aspect test asks the image for its rectangle directly. Rectangles are in the image's own
 * frame with y upwards, while texture v runs downwards, so a vertical fill has to flip between the
 * two.
 */
#include "support/UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using Engine::FillMethod;
using Engine::FillOrigin;
using Engine::Image;
using Engine::ImageType;
using Engine::Rect;

// One fill setting with the part of the image and of the texture that must remain.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect expectedRect; // in the image's frame; the image is 200 x 100 around its centre
    Rect expectedUv;   // v runs downwards from the top edge
};

class ImageFillTest : public Testing::UiFixture, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsOnlyTheFilledPart)
{
    const FillCase& c = GetParam();
    Image& image = AddBox("bar", { 640, 360 }, { 200, 100 });
    image.SetImageType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);

    Engine::DrawList list;
    canvas->CollectDraws(list);

    // The size is asserted because the next line takes the first item, which an empty list does
    // not have.
    ASSERT_EQ(list.Size(), 1u);
    const Engine::DrawItem& item = list.GetItems()[0];
    EXPECT_EQ(item.rect, c.expectedRect);
    EXPECT_NEAR(item.uv.x, c.expectedUv.x, 1e-6);
    EXPECT_NEAR(item.uv.y, c.expectedUv.y, 1e-6);
    EXPECT_NEAR(item.uv.width, c.expectedUv.width, 1e-6);
    EXPECT_NEAR(item.uv.height, c.expectedUv.height, 1e-6);
}

// The rectangle and the texture are cut by the same fraction. Filling 0.4 from the bottom keeps 40
// of 100 units from y -50 up, which is the lower end of the texture, v 0.6 to 1. Filling from the
// top starts at 50 - 40 = 10 and takes v 0 to 0.4.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    testing::Values(FillCase{ "LeftQuarter", FillMethod::Horizontal, FillOrigin::Start, 0.25f, { -100, -50, 50, 100 }, { 0, 0, 0.25f, 1 } },
                    FillCase{ "RightQuarter", FillMethod::Horizontal, FillOrigin::End, 0.25f, { 50, -50, 50, 100 }, { 0.75f, 0, 0.25f, 1 } },
                    FillCase{ "BottomTwoFifths", FillMethod::Vertical, FillOrigin::Start, 0.4f, { -100, -50, 200, 40 }, { 0, 0.6f, 1, 0.4f } },
                    FillCase{ "TopTwoFifths", FillMethod::Vertical, FillOrigin::End, 0.4f, { -100, 10, 200, 40 }, { 0, 0, 1, 0.4f } }),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

class ImageTest : public Testing::UiFixture {};

TEST_F(ImageTest, FillAmountIsClampedAndAnEmptyFillDrawsNothing)
{
    Image& image = AddBox("bar", { 640, 360 }, { 200, 100 });
    image.SetImageType(ImageType::Filled);
    image.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 1.0f);
    // Amounts below 0 end at exactly 0, and an image with nothing to show adds no item at all
    // instead of an empty one.
    image.SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.0f);

    Engine::DrawList list;
    canvas->CollectDraws(list);
    EXPECT_EQ(list.Size(), 0u);
}

TEST_F(ImageTest, TheFillCutsTheTextureAlongWithTheSpritesPadding)
{
    // A 100 x 50 bar with 10 pixels of shadow on the left and right: the texture is 120 wide.
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "test:bar";
    sprite->size = { 100, 50 };
    // The image is twice the sprite's width, so the 10 pixels of padding become 20 units outside
    // each side of the 200 wide box.
    sprite->padding = { 10, 0, 10, 0 };
    Image& image = AddBox("bar", { 640, 360 }, { 200, 100 });
    image.SetSprite(sprite);
    image.SetImageType(ImageType::Filled);
    image.SetFillAmount(0.5f);

    Engine::DrawList list;
    canvas->CollectDraws(list);

    ASSERT_EQ(list.Size(), 1u);
    const Engine::DrawItem& item = list.GetItems()[0];
    // The padded area runs from -120 to 120; half the bar ends at 0, 120 of 240 padded units.
    EXPECT_EQ(item.rect, (Rect{ -120, -50, 120, 100 }));
    EXPECT_FLOAT_EQ(item.uv.width, 0.5f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteIntoTheRectangle)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "test:wide";
    sprite->size = { 100, 50 };
    Image& image = AddBox("icon", { 640, 360 }, { 200, 200 });
    image.SetSprite(sprite);
    EXPECT_EQ(image.GetDrawRect(), (Rect{ -100, -100, 200, 200 }));
    // The ratios are 200 / 100 = 2 and 200 / 50 = 4. The smaller one wins, giving 200 x 100
    // centred in the square.
    image.SetPreserveAspect(true);
    EXPECT_EQ(image.GetDrawRect(), (Rect{ -100, -50, 200, 100 }));
}

TEST_F(ImageTest, ColourAndTintMultiply)
{
    Image& image = AddBox("panel", { 640, 360 }, { 200, 100 });
    image.SetColor({ 1.0f, 0.5f, 0.2f, 0.5f });
    image.SetTint({ 0.5f, 1.0f, 1.0f, 0.5f });
    Engine::DrawList list;
    canvas->CollectDraws(list);
    ASSERT_EQ(list.Size(), 1u);
    // Each channel is multiplied on its own, alpha included: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(list.GetItems()[0].color, (Engine::Color{ 0.5f, 0.5f, 0.2f, 0.25f }));
}

} // namespace
