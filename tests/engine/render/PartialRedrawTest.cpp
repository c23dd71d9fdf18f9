#include "support/PixelCompare.h"
#include "support/RuntimeFixture.h"

#include "engine/platform/Display.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace {

using Testing::CountDifferentPixels;

// A software target keeps its pixels from frame to frame, so only the area that changed is drawn
// again; what it then shows must be the very pixels of drawing the frame whole.
class PartialRedrawTest : public Testing::RuntimeFixture {
protected:
    PartialRedrawTest()
    {
        std::string error;
        display = Engine::Display::Create({ Engine::DisplayMode::Headless, 320, 180 }, error);
        if (!display)
            return;
        renderer = std::make_unique<Engine::Renderer>(display->GetDevice());
        Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
        cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(90.0f); // one unit a pixel
        AddSprite("Sky", "shape:gradient?w=320&h=180&from=#1E2240&to=#343A6B", { 0.0f, 0.0f, 50.0f }, { 320.0f, 180.0f }, -100)
            .SetBackdrop(true);
        Engine::SceneObject& board = GetScene().CreateObject("Tiles");
        board.GetTransform().SetLocalEulerAngles({ 61.85f, -1.3f, 45.0f });
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                auto& tile = AddSprite("Tile", "shape:rect?w=30&h=30&fill=#F3E3C3&border=#FFB347&bw=2",
                                       { static_cast<float>(column) * 32.0f - 32.0f, static_cast<float>(row) * 32.0f - 32.0f, 0.0f }, { 30.0f, 30.0f }, 0);
                tile.SetBackdrop(true);
                tile.GetSceneObject().SetParent(&board, false);
            }
        // Stretched art (SDL resamples it) that the moving item passes over, so the area drawn anew
        // cuts it; a tilted picture; a darkening over everything, as the board's guide draws.
        AddSprite("Big", "emoji:🌷", { 40.0f, 10.0f, 0.0f }, { 77.0f, 77.0f }, 5);
        AddSprite("Turned", "shape:panel?w=40&h=24&r=6", { -90.0f, 40.0f, 0.0f }, { 40.0f, 24.0f }, 5)
            .GetTransform()
            .SetLocalEulerAngles({ 0.0f, 0.0f, 20.0f });
        mover = &AddSprite("Mover", "emoji:🍎", { -100.0f, 12.0f, 0.0f }, { 19.0f, 19.0f }, 10);
        AddSprite("Shade", "shape:rect?w=16&h=16&fill=#FFFFFF", { 0.0f, 0.0f, 0.0f }, { 400.0f, 300.0f }, 20)
            .SetColor(Engine::Color::Rgb(20, 24, 48).WithAlpha(0.55f));
        Step();
    }
    ~PartialRedrawTest() override
    {
        renderer.reset();
        display.reset();
        Engine::SpriteFactory::Current().Clear();
    }

    Engine::SpriteRenderer& AddSprite(const char* name, const char* art, const glm::vec3& position, const glm::vec2& size, int order)
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(art);
        sprite.SetSize(size);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // Moves the item across the stretched art frame by frame; tells how many frames were drawn in
    // part and leaves the whole frame's pixels and the partial frames' pixels to compare.
    int MoveAcross(int frames)
    {
        renderer->RenderFrame();
        int partial = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Engine::Transform& transform = mover->GetTransform();
            transform.SetLocalPosition(transform.GetLocalPosition() + glm::vec3(7.3f, 0.4f, 0.0f));
            Step();
            EXPECT_TRUE(renderer->RenderFrame());
            const Engine::RenderStats& stats = renderer->GetLastFrameStats();
            if (stats.isPartial) {
                ++partial;
                EXPECT_LT(stats.redrawnPixels, 320 * 180 / 2);
            }
        }
        return partial;
    }

    std::unique_ptr<Engine::Display> display;
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::SpriteRenderer* mover = nullptr;
};

TEST_F(PartialRedrawTest, FramesDrawnWhereTheyChangedLookLikeFramesDrawnWhole)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    for (const bool areScaledCopiesEnabled : { true, false }) {
        // Without the kept scaled copies SDL stretches the art itself, from the part that shows.
        static_cast<Engine::SdlRenderDevice&>(display->GetDevice()).SetScaledCopiesEnabled(areScaledCopiesEnabled);
        mover->GetTransform().SetLocalPosition({ -100.0f, 12.0f, 0.0f });
        Step();
        EXPECT_GT(MoveAcross(30), 20) << areScaledCopiesEnabled;
        const auto parts = display->GetDevice().CaptureFrame();
        const auto whole = renderer->CaptureFrame();
        ASSERT_NE(parts, nullptr);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(CountDifferentPixels(*parts, *whole), 0) << areScaledCopiesEnabled;
    }
}

TEST_F(PartialRedrawTest, ChangesFarApartAreDrawnAsAreasOfTheirOwn)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    // Two items breathe in opposite corners: the pixels between them are left alone.
    auto& other = AddSprite("Other", "emoji:⭐", { 130.0f, -70.0f, 0.0f }, { 16.0f, 16.0f }, 10);
    mover->GetTransform().SetLocalPosition({ -130.0f, 70.0f, 0.0f });
    Step();
    renderer->RenderFrame();
    for (int frame = 0; frame < 6; ++frame) {
        const float size = frame % 2 ? 16.0f : 18.0f;
        other.SetSize({ size, size });
        mover->SetSize({ size + 1.0f, size + 1.0f });
        Step();
        ASSERT_TRUE(renderer->RenderFrame());
        EXPECT_TRUE(renderer->GetLastFrameStats().isPartial);
        EXPECT_LT(renderer->GetLastFrameStats().redrawnPixels, 2 * 40 * 40);
    }
    const auto parts = display->GetDevice().CaptureFrame();
    const auto whole = renderer->CaptureFrame();
    EXPECT_EQ(CountDifferentPixels(*parts, *whole), 0);
}

TEST_F(PartialRedrawTest, AChangeOverMostOfTheScreenOrAnUncoveredWindowDrawsItWhole)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    MoveAcross(2);
    EXPECT_TRUE(renderer->GetLastFrameStats().isPartial);
    renderer->Invalidate();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_FALSE(renderer->GetLastFrameStats().isPartial);
    mover->SetSize({ 300.0f, 170.0f });
    Step();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_FALSE(renderer->GetLastFrameStats().isPartial);
    // What changes outside the view is not drawn at all.
    mover->SetSize({ 19.0f, 19.0f });
    mover->GetTransform().SetLocalPosition({ 900.0f, 0.0f, 0.0f });
    Step();
    renderer->RenderFrame();
    mover->GetTransform().SetLocalPosition({ 950.0f, 0.0f, 0.0f });
    Step();
    EXPECT_FALSE(renderer->RenderFrame());
}

} // namespace
