/*
 * Draws a small known scene, a red unit square on blue, through the headless, null and window
 * display modes and checks the result: a saved PNG, a refused screenshot or a captured frame. Each
 * test creates the display first, attaches a renderer on its device to the runtime, and then
 * builds the scene and steps it. Creating a display also changes the global screen size, which the
 * fixture puts back.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ScreenshotTest : public Testing::RuntimeFixture {
protected:
    ~ScreenshotTest() override
    {
        Engine::SpriteFactory::Current().Clear();
        Engine::Screen::SetSize(1280, 720, 1.0f);
    }

    // A camera over a blue background and a red unit square right of the centre.
    void BuildScene()
    {
        Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(2.0f); // 320 x 180: 45 pixels per unit
        camera.SetBackgroundColor(Engine::Color::Rgb(0, 0, 255));
        Engine::SceneObject& square = GetScene().CreateObject("Square");
        square.GetTransform().SetLocalPosition({ 1.0f, 0.0f, 0.0f });
        auto& sprite = square.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("shape:rect?w=16&h=16&fill=#FF0000");
        sprite.SetSize({ 1.0f, 1.0f });
    }
};

// Returns the pixel as 0xRRGGBB, without alpha. The copy in RGBA32 has its bytes in the order R,
// G, B, A on any machine, whatever format the PNG was loaded in, and rows are stepped by pitch
// because they may be padded. Only the copy is freed here; the caller still owns the image, and x
// and y must lie inside it.
uint32_t PixelOf(SDL_Surface* image, int x, int y)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const uint32_t value = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    SDL_FreeSurface(rgba);
    return value;
}

TEST_F(ScreenshotTest, HeadlessFrameIsWrittenToPng)
{
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Headless, 320, 180 }, error);
    ASSERT_NE(display, nullptr) << error;
    EXPECT_EQ(Engine::Screen::GetSize(), glm::vec2(320.0f, 180.0f));
    Engine::Renderer renderer(display->GetDevice());
    renderer.Attach(GetRuntime());
    BuildScene();
    Step();

    const std::filesystem::path folder = Testing::MakeTempFolder("screenshot");
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(path));
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 320);
    EXPECT_EQ(image->h, 180);
    EXPECT_EQ(PixelOf(image, 160 + 45, 90), 0xFF0000u); // the square's centre, one unit right
    // The square covers x 182.5 to 227.5 and y 67.5 to 112.5, so (185, 70) is just inside its top
    // left corner and checks the size as well as the place.
    EXPECT_EQ(PixelOf(image, 160 + 45 - 20, 90 - 20), 0xFF0000u);
    EXPECT_EQ(PixelOf(image, 10, 10), 0x0000FFu); // the camera's background
    // One unit left of the centre, where a mirrored x axis would put the square.
    EXPECT_EQ(PixelOf(image, 160 - 45, 90), 0x0000FFu);
    SDL_FreeSurface(image);
    std::filesystem::remove_all(folder);
}

TEST_F(ScreenshotTest, NullDisplayDrawsNothingAndSaysSo)
{
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Null, 640, 360 }, error);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(Engine::Screen::GetSize(), glm::vec2(640.0f, 360.0f));
    Engine::Renderer renderer(display->GetDevice());
    renderer.Attach(GetRuntime());
    BuildScene();
    Step();
    // The square is still collected and counted, although this display draws nothing.
    EXPECT_EQ(renderer.GetLastFrameStats().items, 1);
    EXPECT_FALSE(renderer.SaveScreenshot("unused.png"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Screenshot not taken"), 1);
}

// The driver has to be set before the display is created; the last argument, 0, keeps one already
// chosen in the environment.
TEST_F(ScreenshotTest, WindowOnTheDummyDriverDrawsAndReadsBack)
{
    // The window back end is the one players see; on a machine without a display the dummy video
    // driver still gives it a framebuffer to draw into.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Window, 320, 180 }, error);
    if (!display)
        GTEST_SKIP() << "no video driver: " << error;
    EXPECT_EQ(display->GetLogicalSize(), glm::ivec2(320, 180));
    EXPECT_EQ(Engine::Screen::GetSize(), glm::vec2(320.0f, 180.0f));
    Engine::Renderer renderer(display->GetDevice());
    renderer.Attach(GetRuntime());
    BuildScene();
    Step();
    const std::shared_ptr<Engine::Texture> frame = renderer.CaptureFrame();
    ASSERT_NE(frame, nullptr);
    // ReadPixel has alpha in the lowest byte, unlike PixelOf, so opaque red ends in FF.
    EXPECT_EQ(frame->ReadPixel(160 + 45, 90), 0xFF0000FFu);
    EXPECT_EQ(frame->ReadPixel(5, 5), 0x0000FFFFu);
}

} // namespace
