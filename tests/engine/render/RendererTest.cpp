#include "support/RuntimeFixture.h"

#include "support/RecordingDevice.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <optional>

namespace {

using Engine::Camera;
using Engine::DrawItem;
using Engine::DrawList;
using Engine::SpriteRenderer;

class RendererTest : public Testing::RuntimeFixture {
protected:
    RendererTest() : renderer(device)
    {
        // With the default camera size of 5 the view is 10 units high, so 720 pixels give 720 / 10
        // = 72 pixels per unit. The expected positions below that use 72 rest on this scale.
        Engine::Screen::SetSize(1280, 720, 1.0f);
        renderer.Attach(GetRuntime());
    }
    ~RendererTest() override { Engine::SpriteFactory::Current().Clear(); }

    Camera& MakeCamera(float size = 5.0f)
    {
        Engine::SceneObject& object = GetScene().CreateObject("Camera");
        object.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }

    // A 1 x 1 unit sprite whose tint's red channel identifies it in the recorded vertices.
    SpriteRenderer& MakeSprite(const std::string& sprite, uint8_t id, int order, float z, glm::vec2 position = {})
    {
        Engine::SceneObject& object = GetScene().CreateObject("Sprite" + std::to_string(id));
        object.GetTransform().SetLocalPosition({ position, z });
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSize({ 1.0f, 1.0f });
        renderer.SetSortingOrder(order);
        renderer.SetColor(Engine::Color::Rgb(id, 255, 255));
        return renderer;
    }

    // The device comes before the renderer that is given it: members are built in this order and
    // destroyed in reverse, so the renderer never outlives its device.
    Testing::RecordingDevice device;
    Engine::Renderer renderer;
};

TEST_F(RendererTest, DrawsInTheRenderPhaseAndSkipsFramesThatLookTheSame)
{
    MakeCamera();
    Step(3);
    EXPECT_EQ(device.presentCount, 1);
    ASSERT_FALSE(device.clears.empty());
    EXPECT_EQ(device.clears.back().color, Engine::Color::Rgb(0x1E, 0x22, 0x40));
}

TEST_F(RendererTest, TiltedBoardProjectsToAnIsometricDiamond)
{
    MakeCamera();
    Engine::SceneObject& holder = GetScene().CreateObject("TilesHolder");
    holder.GetTransform().SetLocalEulerAngles({ 61.85f, -1.3f, 45.0f });
    SpriteRenderer& tile = holder.AddComponent<SpriteRenderer>();
    tile.SetSprite("shape:rect?w=64&h=64");
    tile.SetSize({ 1.0f, 1.0f });
    Step();

    ASSERT_EQ(device.calls.size(), 1u);
    const auto& vertices = device.calls[0].vertices;
    ASSERT_EQ(vertices.size(), 4u);
    // Corners worked out by hand from the rotation (z 45, then x 61.85, then y -1.3): a diamond about
    // 2.1 times as wide as high, 72 pixels per unit around the screen centre.
    struct Corner {
        float x, y;
    };
    const Corner expected[4] = {
        { 640.0f - 72.0f * 0.70692f, 360.0f },                    // local (-0.5, 0.5): left
        { 640.0f - 72.0f * 0.01414f, 360.0f - 72.0f * 0.33360f }, // (0.5, 0.5): top
        { 640.0f + 72.0f * 0.70692f, 360.0f },                    // (0.5, -0.5): right
        { 640.0f + 72.0f * 0.01414f, 360.0f + 72.0f * 0.33360f }, // (-0.5, -0.5): bottom
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(vertices[i].x, expected[i].x, 0.05f) << i;
        EXPECT_NEAR(vertices[i].y, expected[i].y, 0.05f) << i;
    }
}

TEST_F(RendererTest, SortingOrderFirstThenFarToNearThenSubmission)
{
    MakeCamera();
    // Distinct textures keep each quad its own draw call, so the recorded order is the drawing order.
    MakeSprite("shape:rect?w=8&h=8", 1, 1, 0.0f);
    MakeSprite("shape:rect?w=9&h=9", 2, 0, 0.0f);
    MakeSprite("shape:rect?w=10&h=10", 3, 0, 5.0f); // farther: drawn behind, so first
    MakeSprite("shape:rect?w=11&h=11", 4, 0, 0.0f); // same order and depth as 2: after it
    // The nearest sprite has the lowest order and still goes first, so order outranks depth.
    MakeSprite("shape:rect?w=12&h=12", 5, -2, -3.0f);
    Step();
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(5, 3, 2, 4, 1));
}

// A coloured overlay rectangle that registers itself when built, so declaring one in a test is
// enough for its CollectDraws to run in the next frame.
class OverlayDrawable : public Engine::Drawable {
public:
    OverlayDrawable(int order, uint8_t id) : order(order), id(id) { RegisterDrawable(); }
    void CollectDraws(DrawList& list) override
    {
        DrawItem item;
        item.space = Engine::DrawSpace::Overlay;
        item.sortingOrder = order;
        item.rect = { 0.0f, 0.0f, 100.0f, 50.0f };
        item.color = Engine::Color::Rgb(id, 0, 0);
        list.Add(item);
    }
    int order;
    uint8_t id;
};

TEST_F(RendererTest, OverlayDrawsAfterCamerasByOrderAndInYUpScreenPixels)
{
    MakeCamera();
    OverlayDrawable top(5, 10);
    OverlayDrawable bottom(-1, 11);
    // Order 100 is far above the overlays' 5 and -1, yet this sprite is drawn first: the space is
    // compared before the order.
    MakeSprite("shape:rect?w=8&h=8", 1, 100, 0.0f);
    Step();
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(1, 11, 10));
    // Overlay space has its origin at the bottom left: a rectangle at y 0..50 is the screen's bottom.
    const auto& overlay = device.calls.back().vertices;
    // The rectangle's top edge at y 50 lands on pixel row 720 - 50 = 670. Both overlays use the
    // same rectangle, so it does not matter which of them these vertices belong to.
    EXPECT_FLOAT_EQ(overlay[0].y, 670.0f); // top left
    EXPECT_FLOAT_EQ(overlay[2].y, 720.0f); // bottom right
    EXPECT_FLOAT_EQ(overlay[1].x, 100.0f);
}

// A full-screen overlay rectangle of its own colour and opacity, optionally clipped or textured.
class ScreenBackdrop : public Engine::Drawable {
public:
    ScreenBackdrop(int order, uint8_t id, Engine::Rect rect) : order(order), id(id), rect(rect) { RegisterDrawable(); }
    void CollectDraws(DrawList& list) override
    {
        DrawItem item;
        item.space = Engine::DrawSpace::Overlay;
        item.sortingOrder = order;
        item.rect = rect;
        item.color = Engine::Color::Rgb(id, 0, 0).WithAlpha(alpha);
        item.texture = texture;
        item.hasClip = clip.has_value();
        item.clip = clip.value_or(Engine::Rect{});
        list.Add(item);
    }
    std::optional<Engine::DrawSpace> GetOnlyDrawSpace() const override { return Engine::DrawSpace::Overlay; }
    int order;
    uint8_t id;
    Engine::Rect rect;
    float alpha = 1.0f;
    const Engine::Texture* texture = nullptr;
    std::optional<Engine::Rect> clip;
};

TEST_F(RendererTest, AnOpaqueOverlayOverTheWholeScreenHidesWhatIsBehindWithoutDrawingIt)
{
    // Behind the screen's backdrop: the world (a camera and a sprite) and a lower overlay item.
    const auto opaque = Engine::SpriteFactory::Current().GetSprite("shape:rect?w=4&h=4&fill=%23204060");
    const auto seeThrough = Engine::SpriteFactory::Current().GetSprite("shape:rect?w=4&h=4&r=2");
    ASSERT_TRUE(opaque->texture->IsOpaque());
    ASSERT_FALSE(seeThrough->texture->IsOpaque());
    struct Case {
        const char* what;
        Engine::Rect rect;
        float alpha;
        const Engine::Texture* texture;
        std::optional<Engine::Rect> clip;
        bool hides;
    };
    const Case cases[] = {
        { "plain colour", { 0.0f, 0.0f, 1280.0f, 720.0f }, 1.0f, nullptr, std::nullopt, true },
        { "an opaque picture beyond the edges", { -20.0f, -10.0f, 1320.0f, 740.0f }, 1.0f, opaque->texture.get(), std::nullopt, true },
        { "a hair short, rounded to the edge", { 0.3f, 0.0f, 1279.5f, 720.0f }, 1.0f, nullptr, std::nullopt, true },
        { "a pixel short of the right edge", { 0.0f, 0.0f, 1279.0f, 720.0f }, 1.0f, nullptr, std::nullopt, false },
        { "translucent", { 0.0f, 0.0f, 1280.0f, 720.0f }, 0.98f, nullptr, std::nullopt, false },
        { "a picture with see-through corners", { 0.0f, 0.0f, 1280.0f, 720.0f }, 1.0f, seeThrough->texture.get(), std::nullopt, false },
        { "clipped", { 0.0f, 0.0f, 1280.0f, 720.0f }, 1.0f, nullptr, Engine::Rect{ 0.0f, 0.0f, 640.0f, 720.0f }, false },
    };
    MakeCamera();
    MakeSprite("shape:rect?w=8&h=8", 1, 0, 0.0f);
    OverlayDrawable below(-1, 11);
    OverlayDrawable above(9, 12);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScreenBackdrop backdrop(0, 20, test.rect);
        backdrop.alpha = test.alpha;
        backdrop.texture = test.texture;
        backdrop.clip = test.clip;
        renderer.Invalidate();
        Step();
        if (test.hides) {
            EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(20, 12));
            EXPECT_TRUE(device.clears.empty()); // the backdrop paints every pixel itself
        } else {
            EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(1, 11, 20, 12));
        }
    }
    // The topmost of two covering items is the one that counts.
    ScreenBackdrop lower(0, 20, { 0.0f, 0.0f, 1280.0f, 720.0f });
    ScreenBackdrop upper(5, 21, { 0.0f, 0.0f, 1280.0f, 720.0f });
    renderer.Invalidate();
    Step();
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(21, 12));
}

TEST_F(RendererTest, BehindAScreenThatCoversEverythingTheWorldIsNotEvenCollected)
{
    MakeCamera();
    MakeSprite("shape:rect?w=13&h=13", 1, 0, 0.0f);
    auto cover = std::make_unique<ScreenBackdrop>(0, 20, Engine::Rect{ 0.0f, 0.0f, 1280.0f, 720.0f });
    Step();
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(20));
    EXPECT_FALSE(Engine::SpriteFactory::Current().IsCached("shape:rect?w=13&h=13")); // its art is not made
    // A drawable that does not say which space it draws in is asked, and its items sorted, as ever:
    // everything is collected, and what the cover hides is still not drawn.
    {
        OverlayDrawable undeclared(-1, 11);
        renderer.Invalidate();
        Step();
        EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(20));
        EXPECT_TRUE(Engine::SpriteFactory::Current().IsCached("shape:rect?w=13&h=13"));
    }
    // The cover fades: the world is collected and drawn again, in its place below the overlay.
    cover->alpha = 0.5f;
    Step();
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(1, 20));
}

TEST_F(RendererTest, ConsecutiveQuadsOfOneTextureShareADrawCall)
{
    MakeCamera();
    // 300 sprites of three kinds, as on a board: tiles, shadows and items in their own orders.
    const char* kinds[3] = { "shape:diamond?w=64&h=32", "shape:ellipse?w=32&h=16", "emoji:🌷" };
    // The kind is also the sorting order, so sorting brings the 100 sprites of a texture together
    // and the mixed depths cannot split them. That is what makes three draw calls possible.
    for (int i = 0; i < 300; ++i) {
        const int kind = i % 3;
        // The id wraps at 200 to fit eight bits. Ids therefore repeat, which does no harm as this
        // test reads none.
        MakeSprite(kinds[kind], static_cast<uint8_t>(i % 200), kind, static_cast<float>((i * 7) % 11),
                   { static_cast<float>(i % 20) * 0.4f - 4.0f, static_cast<float>(i / 20) * 0.4f - 3.0f });
    }
    Step();
    EXPECT_EQ(renderer.GetLastFrameStats().items, 300);
    EXPECT_EQ(renderer.GetLastFrameStats().drawCalls, 3);
    EXPECT_EQ(device.calls.size(), 3u);
}

TEST_F(RendererTest, DepthInterleavingOfTexturesIsKeptOverBatching)
{
    MakeCamera();
    MakeSprite("shape:rect?w=8&h=8", 1, 0, 3.0f);
    MakeSprite("shape:rect?w=9&h=9", 2, 0, 2.0f);
    // Same texture as the first sprite, but nearer than the second. Joining it to the first would
    // draw it under the second, so three calls are needed.
    MakeSprite("shape:rect?w=8&h=8", 3, 0, 1.0f);
    Step();
    EXPECT_EQ(device.calls.size(), 3u);
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(1, 2, 3));
}

TEST_F(RendererTest, CullingMaskAndCameraBoundItems)
{
    Camera& first = MakeCamera();
    Camera& second = MakeCamera();
    // Cameras draw in rising depth, so what this one shows comes after the first camera's quads.
    second.SetDepth(1.0f);
    second.SetCullingMask(1 << 3);
    SpriteRenderer& everywhere = MakeSprite("shape:rect?w=8&h=8", 1, 0, 0.0f);
    everywhere.GetSceneObject().SetLayer(3);
    MakeSprite("shape:rect?w=9&h=9", 2, 0, 0.0f); // layer 0: only the first camera
    struct BoundDrawable : Engine::Drawable {
        const Camera* camera = nullptr;
        BoundDrawable() { RegisterDrawable(); }
        void CollectDraws(DrawList& list) override
        {
            DrawItem item;
            item.camera = camera;
            item.color = Engine::Color::Rgb(7, 0, 0);
            list.Add(item);
        }
    } bound;
    bound.camera = &first;
    Step();
    // The first camera draws both sprites and the item bound to it; the second, limited to layer
    // 3, repeats only sprite 1. Quad 7 appears once because its item names one camera.
    EXPECT_THAT(device.QuadReds(), ::testing::ElementsAre(1, 2, 7, 1));
}

TEST_F(RendererTest, ClipRectsLimitDrawsAndBreakBatches)
{
    MakeCamera();
    struct ClippedDrawable : Engine::Drawable {
        ClippedDrawable() { RegisterDrawable(); }
        void CollectDraws(DrawList& list) override
        {
            DrawItem item;
            item.space = Engine::DrawSpace::Overlay;
            // With y up this covers pixel rows 520 to 720 and columns 0 to 200, so the first clip,
            // columns 10 to 40 and rows 600 to 640, lies within it.
            item.rect = { 0, 0, 200, 200 };
            item.hasClip = true;
            item.clip = { 10, 600, 30, 40 }; // screen pixels, y down: near the bottom, where the quad is
            list.Add(item);
            item.clip = { 500, 500, 10, 10 }; // the quad lies wholly outside: skipped
            list.Add(item);
        }
    } clipped;
    Step();
    ASSERT_EQ(device.calls.size(), 1u);
    ASSERT_TRUE(device.calls[0].clip.has_value());
    EXPECT_EQ(*device.calls[0].clip, (Engine::PixelRect{ 10, 600, 30, 40 }));
}

TEST_F(RendererTest, HighDpiDrawsAtDevicePixels)
{
    // Replaces the fixture's size: 640 x 360 logical pixels at scale 2 make 1280 x 720 device
    // pixels, which the recording device has to match.
    Engine::Screen::SetSize(640, 360, 2.0f);
    device.size = { 1280, 720 };
    MakeCamera();
    MakeSprite("shape:rect?w=8&h=8", 1, 0, 0.0f);
    Step();
    ASSERT_EQ(device.calls.size(), 1u);
    // One unit is 36 logical pixels, 72 device pixels; the quad is centred on the device's centre.
    EXPECT_NEAR(device.calls[0].vertices[1].x - device.calls[0].vertices[0].x, 72.0f, 1e-3f);
    EXPECT_NEAR(device.calls[0].vertices[0].x, 640.0f - 36.0f, 1e-3f);
}

TEST_F(RendererTest, FlipSwapsTextureCoordinates)
{
    MakeCamera();
    SpriteRenderer& sprite = MakeSprite("shape:rect?w=8&h=8", 1, 0, 0.0f);
    sprite.SetFlipX(true);
    Step();
    const auto& vertices = device.calls.at(0).vertices;
    EXPECT_FLOAT_EQ(vertices[0].u, 1.0f); // the top left shows the texture's right edge
    EXPECT_FLOAT_EQ(vertices[1].u, 0.0f);
}

// Sums the area of the drawn quads (axis-aligned, in pixels).
float DrawnArea(const Testing::RecordingDevice& device)
{
    // Width is taken from vertices 0 and 1, height from vertices 0 and 2, so a rotated quad would
    // give a wrong area. Overlapping quads are counted twice.
    float area = 0.0f;
    for (const auto& call : device.calls)
        for (size_t i = 0; i < call.vertices.size(); i += 4)
            area += std::abs((call.vertices[i + 1].x - call.vertices[i].x) * (call.vertices[i].y - call.vertices[i + 2].y));
    return area;
}

// Takes opposite corners, vertices 0 and 2, as the box of a quad, which holds for axis-aligned
// ones. The comparisons are strict: a point on an edge, even one shared by two quads, is in
// neither.
bool AnyQuadContains(const Testing::RecordingDevice& device, glm::vec2 point)
{
    for (const auto& call : device.calls)
        for (size_t i = 0; i < call.vertices.size(); i += 4) {
            const float x0 = std::min(call.vertices[i].x, call.vertices[i + 2].x);
            const float x1 = std::max(call.vertices[i].x, call.vertices[i + 2].x);
            const float y0 = std::min(call.vertices[i].y, call.vertices[i + 2].y);
            const float y1 = std::max(call.vertices[i].y, call.vertices[i + 2].y);
            if (point.x > x0 && point.x < x1 && point.y > y0 && point.y < y1)
                return true;
        }
    return false;
}

TEST_F(RendererTest, MaskCutsAHoleIntoAnOverlay)
{
    MakeCamera();
    SpriteRenderer& overlay = MakeSprite("shape:rect?w=8&h=8", 1, 10, 0.0f);
    overlay.SetSize({ 4.0f, 4.0f });
    overlay.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    Engine::SceneObject& holeObject = GetScene().CreateObject("Hole");
    // The hole spans x 0.5 to 1.5 and y 0 to 1, which is columns 676 to 748 and rows 288 to 360,
    // inside the overlay's 496 to 784 by 216 to 504.
    holeObject.GetTransform().SetLocalPosition({ 1.0f, 0.5f, 0.0f });
    holeObject.AddComponent<Engine::SpriteMask>().SetSize({ 1.0f, 1.0f });
    Step();
    // 4 x 4 units less the 1 x 1 hole, at 72 pixels per unit.
    EXPECT_NEAR(DrawnArea(device), (16.0f - 1.0f) * 72.0f * 72.0f, 1.0f);
    EXPECT_FALSE(AnyQuadContains(device, { 640.0f + 72.0f, 360.0f - 36.0f }));
    // Row 370 rather than 360 keeps the point off the line of the hole's lower edge, where cut
    // pieces may meet and AnyQuadContains would find no quad.
    EXPECT_TRUE(AnyQuadContains(device, { 640.0f - 72.0f, 370.0f }));

    // Inside-mask sprites show only what the mask covers.
    overlay.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    Step();
    EXPECT_NEAR(DrawnArea(device), 72.0f * 72.0f, 1.0f);
    EXPECT_TRUE(AnyQuadContains(device, { 640.0f + 72.0f, 360.0f - 36.0f }));

    // Unmasked sprites ignore masks.
    overlay.SetMaskInteraction(Engine::SpriteMaskInteraction::None);
    Step();
    EXPECT_NEAR(DrawnArea(device), 16.0f * 72.0f * 72.0f, 1.0f);
}

TEST_F(RendererTest, ShapedMaskDrawsTheHoleWithTheShapesInverse)
{
    MakeCamera();
    SpriteRenderer& overlay = MakeSprite("shape:rect?w=8&h=8", 1, 10, 0.0f);
    overlay.SetSize({ 4.0f, 4.0f });
    overlay.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    Engine::SceneObject& holeObject = GetScene().CreateObject("Hole");
    auto& mask = holeObject.AddComponent<Engine::SpriteMask>();
    mask.SetSize({ 1.0f, 1.0f });
    // A round hole cannot be cut by rectangles alone, so its cell is drawn with the inverted shape
    // as texture. The area therefore stays at the full 16 square units.
    mask.SetSprite("shape:circle?d=64");
    Step();
    EXPECT_NEAR(DrawnArea(device), 16.0f * 72.0f * 72.0f, 1.0f); // the hole cell is drawn, see-through
    // GetInverse returns the cached sprite for a given source, so the texture address found here
    // is the one the renderer used and can be compared directly.
    const auto inverse = Engine::SpriteFactory::Current().GetInverse(*Engine::SpriteFactory::Current().GetSprite("shape:circle?d=64"));
    const bool usesInverse = std::any_of(device.calls.begin(), device.calls.end(),
                                         [&](const auto& call) { return call.texture == inverse->texture.get(); });
    EXPECT_TRUE(usesInverse);
}

// No camera is made, as overlay items are drawn without one.
TEST_F(RendererTest, NineSliceKeepsCornersAtTheirSize)
{
    struct PanelDrawable : Engine::Drawable {
        std::shared_ptr<const Engine::Sprite> panel = Engine::SpriteFactory::Current().GetSprite("shape:panel?w=100&h=100&r=20");
        PanelDrawable() { RegisterDrawable(); }
        void CollectDraws(DrawList& list) override
        {
            DrawItem item;
            item.space = Engine::DrawSpace::Overlay;
            list.AddSprite(item, panel.get(), { 0, 0, 400, 100 }, Engine::SpriteDrawMode::Sliced);
        }
    } panel;
    Step();
    ASSERT_EQ(device.calls.size(), 1u);
    const auto& vertices = device.calls[0].vertices;
    // Nine cells of four vertices, 36 in all, fit in one call because they share the panel's
    // texture.
    ASSERT_EQ(vertices.size(), 9u * 4u);
    // The first cell is the top-left corner: 21 pixels (radius and a pixel of edge) in both directions.
    EXPECT_FLOAT_EQ(vertices[1].x - vertices[0].x, 21.0f);
    EXPECT_FLOAT_EQ(vertices[2].y - vertices[0].y, 21.0f);
}

} // namespace

namespace {

// A sprite far larger than the screen, seen up close: only its visible part goes to the device, and
// its texture coordinates follow the cut, so what is shown is unchanged.
TEST_F(RendererTest, QuadsReachingPastTheViewAreCutToItWithTheirTextureCoordinates)
{
    MakeCamera(5.0f); // 72 pixels a unit
    SpriteRenderer& huge = MakeSprite("shape:rect?w=8&h=8", 1, 0, 0.0f, { 100.0f, 0.0f });
    huge.SetSize({ 400.0f, 100.0f }); // x from -100 to 300 units, y from -50 to 50
    huge.SetFlipX(true);
    Step();
    ASSERT_EQ(device.calls.size(), 1u);
    const auto& vertices = device.calls[0].vertices;
    ASSERT_EQ(vertices.size(), 4u);
    for (const Engine::DeviceVertex& vertex : vertices) {
        EXPECT_GE(vertex.x, 0.0f);
        EXPECT_LE(vertex.x, 1280.0f);
        EXPECT_GE(vertex.y, 0.0f);
        EXPECT_LE(vertex.y, 720.0f);
    }
    EXPECT_EQ(DrawnArea(device), 1280.0f * 720.0f);
    // The screen spans x from -8.89 to 8.89 units of the sprite's 400, i.e. u from 0.2278 to 0.2722,
    // mirrored; y spans 10 of 100 units around the middle.
    const float du = 640.0f / 72.0f / 400.0f;
    EXPECT_NEAR(vertices[0].u, 0.75f + du, 1e-4f);
    EXPECT_NEAR(vertices[1].u, 0.75f - du, 1e-4f);
    EXPECT_NEAR(vertices[0].v, 0.45f, 1e-4f);
    EXPECT_NEAR(vertices[2].v, 0.55f, 1e-4f);
}

// Draws a sprite in overlay space fitted into square boxes of many sizes, keeping its aspect as an
// image does.
class FittedSprites : public Engine::Drawable {
public:
    explicit FittedSprites(std::shared_ptr<const Engine::Sprite> sprite) : sprite(std::move(sprite)) { RegisterDrawable(); }
    void CollectDraws(DrawList& list) override
    {
        const float aspect = sprite->size.x / sprite->size.y;
        for (int box = 40; box <= 120; ++box) {
            DrawItem item;
            item.space = Engine::DrawSpace::Overlay;
            item.matrix = glm::translate(glm::mat4(1.0f), glm::vec3(70.5f + static_cast<float>(box), 250.0f, 0.0f));
            const float side = static_cast<float>(box);
            list.AddSprite(item, sprite.get(), Engine::Rect::FromCenter({ 0.0f, 0.0f }, { side, side / aspect }),
                           Engine::SpriteDrawMode::Simple);
        }
    }
    std::shared_ptr<const Engine::Sprite> sprite;
};

TEST_F(RendererTest, TextureCoordinatesStayWithinTheTexture)
{
    // The story popup's mood badges: trimmed emoji fitted into a box. Their texture coordinates,
    // worked out from the padded rectangle, came to a hair beyond 0 or 1 for some sizes, and SDL then
    // refused to draw the whole batch: the badge was missing.
    FittedSprites badges(Engine::SpriteFactory::Current().GetSprite("emoji:😮?size=72"));
    Step();
    ASSERT_FALSE(device.calls.empty());
    for (const auto& call : device.calls)
        for (const Engine::DeviceVertex& vertex : call.vertices) {
            EXPECT_GE(vertex.u, 0.0f);
            EXPECT_LE(vertex.u, 1.0f);
            EXPECT_GE(vertex.v, 0.0f);
            EXPECT_LE(vertex.v, 1.0f);
        }
}

} // namespace
