#include "support/PixelCompare.h"
#include "support/RuntimeFixture.h"

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Testing::CountDifferentPixels;

// A camera keeps its backdrop (the background and the tilted tiles of a small board) in an offscreen
// picture and copies it instead of drawing it again; what it shows must be the very pixels of
// drawing everything, and any change of the backdrop must show at once.
class BackdropCacheTest : public Testing::RuntimeFixture {
protected:
    BackdropCacheTest()
    {
        std::string error;
        display = Engine::Display::Create({ Engine::DisplayMode::Headless, 320, 180 }, error);
        if (!display)
            return;
        renderer = std::make_unique<Engine::Renderer>(display->GetDevice());
        Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(90.0f); // one unit a pixel
        camera->SetBackgroundColor(Engine::Color::Rgb(30, 34, 64));

        background = &AddSprite("Background", "shape:gradient?w=8&h=64&from=#1E2240&to=#343A6B", { 0.0f, 0.0f, 50.0f },
                                { 320.0f, 180.0f }, -100, true);
        // The board: a tilted holder of tiles, as the dream board is.
        Engine::SceneObject& board = GetScene().CreateObject("Tiles");
        board.GetTransform().SetLocalEulerAngles({ 61.85f, -1.3f, 45.0f });
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                Engine::SpriteRenderer& tile =
                    AddSprite("Tile", "shape:rect?w=30&h=30&fill=#F3E3C3&border=#FFB347&bw=2",
                              { static_cast<float>(column) * 32.0f - 48.0f, static_cast<float>(row) * 32.0f - 48.0f, 0.0f }, { 30.0f, 30.0f }, 0, true);
                tile.GetSceneObject().SetParent(&board, false);
                tiles.push_back(&tile);
            }
        // A control beside the board, sorted among the tiles by its depth: the tiles may pass it.
        AddSprite("Control", "shape:panel?w=40&h=30&r=8", { 130.0f, 60.0f, 0.0f }, { 40.0f, 30.0f }, 0, false);
        // An item standing on a tile, and one that moves.
        AddSprite("Item", "emoji:🌷", { 0.0f, 0.0f, 0.0f }, { 24.0f, 24.0f }, 10, false);
        mover = &AddSprite("Mover", "shape:circle?w=16&h=16&fill=#2BB3A3", { -120.0f, -60.0f, 0.0f }, { 16.0f, 16.0f },
                           10, false);
        Step();
    }
    ~BackdropCacheTest() override
    {
        renderer.reset();
        display.reset();
        Engine::SpriteFactory::Current().Clear();
    }

    Engine::SpriteRenderer& AddSprite(const char* name, const char* art, const glm::vec3& position, const glm::vec2& size,
                                      int order, bool isBackdrop)
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(art);
        sprite.SetSize(size);
        sprite.SetSortingOrder(order);
        sprite.SetBackdrop(isBackdrop);
        return sprite;
    }

    // Moves the moving item a little, so the next frame has something to draw.
    void Nudge()
    {
        Engine::Transform& transform = mover->GetTransform();
        transform.SetLocalPosition(transform.GetLocalPosition() + glm::vec3(1.0f, 0.0f, 0.0f));
        Step();
    }

    // The same frame drawn whole by a renderer that keeps nothing.
    std::shared_ptr<Engine::Texture> DrawWhole()
    {
        renderer.reset();
        Engine::Renderer plain(display->GetDevice());
        plain.SetBackdropCacheEnabled(false);
        auto frame = plain.CaptureFrame();
        EXPECT_EQ(plain.GetLastFrameStats().backdropItems, 0);
        return frame;
    }

    const Engine::RenderStats& Stats() const { return renderer->GetLastFrameStats(); }

    std::unique_ptr<Engine::Display> display;
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* background = nullptr;
    std::vector<Engine::SpriteRenderer*> tiles;
    Engine::SpriteRenderer* mover = nullptr;
};

TEST_F(BackdropCacheTest, TheKeptBackdropShowsTheSamePixelsAsDrawingEverything)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    ASSERT_TRUE(renderer->RenderFrame()); // the backdrop is new: drawn directly
    EXPECT_EQ(Stats().backdropItems, 0);
    Nudge();
    ASSERT_TRUE(renderer->RenderFrame()); // unchanged for a frame: drawn into its picture
    EXPECT_EQ(Stats().backdropsRedrawn, 1);
    Nudge();
    ASSERT_TRUE(renderer->RenderFrame()); // and from now on copied
    EXPECT_EQ(Stats().backdropsRedrawn, 0);
    EXPECT_EQ(Stats().backdropItems, 1 + static_cast<int>(tiles.size()));
    const auto kept = renderer->CaptureFrame();
    EXPECT_EQ(Stats().backdropsRedrawn, 0);
    const auto whole = DrawWhole();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(CountDifferentPixels(*kept, *whole), 0);
}

TEST_F(BackdropCacheTest, AStillFrameDrawsNothingAndATileThatChangesShowsAtOnce)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    for (int frame = 0; frame < 3; ++frame)
        Nudge(), renderer->RenderFrame();
    Step();
    EXPECT_FALSE(renderer->RenderFrame()); // nothing changed: nothing drawn, nothing copied

    // A tile unlocks (its colour changes): the frame draws it directly, with the new colour ...
    Engine::SpriteRenderer& tile = *tiles[15];
    tile.SetColor(Engine::Color::Rgb(255, 0, 0));
    Step();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Stats().backdropItems, 0);
    const glm::vec3 center = camera->WorldToScreen(tile.GetTransform().GetPosition());
    const auto changed = display->GetDevice().CaptureFrame(); // what that frame drew
    ASSERT_NE(changed, nullptr);
    const uint32_t red = changed->ReadPixel(static_cast<int>(center.x), static_cast<int>(center.y));
    EXPECT_EQ(red >> 24, 0xF3u) << center.x << ", " << center.y; // the tile's own colour times red
    EXPECT_EQ((red >> 16) & 0xFF, 0u);
    // ... the picture is drawn anew once it stayed so for a frame, and then kept again.
    Nudge();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Stats().backdropsRedrawn, 1);
    Nudge();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Stats().backdropsRedrawn, 0);
    EXPECT_GT(Stats().backdropItems, 0);
    const auto kept = display->GetDevice().CaptureFrame();
    EXPECT_EQ(kept->ReadPixel(static_cast<int>(center.x), static_cast<int>(center.y)), red);

    // The camera moves: the backdrop is new again; a texture made anew also counts as a change.
    camera->GetTransform().SetLocalPosition({ 3.0f, 0.0f, -10.0f });
    Step();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Stats().backdropItems, 0);
    renderer->RenderFrame();
    Engine::SpriteFactory::Current().Clear();
    background->SetSprite("shape:gradient?w=8&h=64&from=#1E2240&to=#343A6B");
    for (Engine::SpriteRenderer* each : tiles)
        each->SetSprite("shape:rect?w=30&h=30&fill=#F3E3C3&border=#FFB347&bw=2");
    Step();
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Stats().backdropItems, 0);
    const auto remade = renderer->CaptureFrame();
    EXPECT_EQ(CountDifferentPixels(*remade, *DrawWhole()), 0);
}

TEST_F(BackdropCacheTest, AnItemDrawnBeforeATileItTouchesEndsTheBackdrop)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    // Sorted before the tiles and lying under the farthest of them: the tiles that cover it must
    // still be drawn over it, so the backdrop stops before them.
    AddSprite("Under", "shape:rect?w=16&h=16&fill=#FF00FF", { 0.0f, 60.0f, 0.0f }, { 140.0f, 50.0f }, -1, false);
    Step();
    for (int frame = 0; frame < 3; ++frame)
        Nudge(), renderer->RenderFrame();
    EXPECT_GT(Stats().backdropItems, 0); // the background still
    EXPECT_LT(Stats().backdropItems, 1 + static_cast<int>(tiles.size()));
    const auto kept = renderer->CaptureFrame();
    EXPECT_EQ(CountDifferentPixels(*kept, *DrawWhole()), 0);
}

TEST_F(BackdropCacheTest, ACameraThatDrawsOverOthersKeepsNothing)
{
    if (!display)
        GTEST_SKIP() << "no offscreen display";
    camera->SetClearFlags(Engine::CameraClearFlags::Nothing);
    for (int frame = 0; frame < 3; ++frame)
        Nudge(), renderer->RenderFrame();
    EXPECT_EQ(Stats().backdropItems, 0);
    const auto drawn = renderer->CaptureFrame();
    EXPECT_EQ(CountDifferentPixels(*drawn, *DrawWhole()), 0);
}

} // namespace
