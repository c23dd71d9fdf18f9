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

namespace {

// Smooth art drawn at another size than its own is stretched once and kept by the software back
// end; the frames it draws must be the very pixels SDL draws without that.
class ScaledCopyTest : public Testing::RuntimeFixture {
protected:
    ~ScaledCopyTest() override { Engine::SpriteFactory::Current().Clear(); }

    void BuildScene()
    {
        Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
        cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(3.6f);
        struct Case {
            const char* sprite;
            glm::vec2 position;
            glm::vec2 size;
            Engine::Color tint;
        };
        // Stretched and shrunk, tinted and faded, opaque and transparent, one cut by the edge.
        const Case cases[] = {
            { "emoji:🌷", { -4.0f, 1.5f }, { 1.37f, 1.37f }, Engine::Color::White() },
            { "emoji:🍎", { -2.0f, 1.5f }, { 0.61f, 0.83f }, Engine::Color::Rgb(255, 200, 120) },
            { "shape:panel?w=96&h=64&radius=12", { 0.5f, 1.2f }, { 2.3f, 1.1f }, Engine::Color::White().WithAlpha(0.6f) },
            { "shape:gradient?w=16&h=16", { 3.0f, -1.0f }, { 2.9f, 1.7f }, Engine::Color::White() },
            { "shape:circle?w=40&h=40", { -3.0f, -1.5f }, { 1.9f, 1.9f }, Engine::Color::Rgb(90, 160, 255) },
            { "emoji:⭐", { 6.2f, 3.3f }, { 1.5f, 1.5f }, Engine::Color::White() },
        };
        int order = 0;
        for (const Case& entry : cases) {
            Engine::SceneObject& object = GetScene().CreateObject(entry.sprite);
            object.GetTransform().SetLocalPosition({ entry.position, 0.0f });
            auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
            sprite.SetSprite(entry.sprite);
            sprite.SetSize(entry.size);
            sprite.SetColor(entry.tint);
            sprite.SetSortingOrder(order++);
        }
    }

    // The second frame of the scene: art is kept from the first frame on, and used from the second.
    std::shared_ptr<Engine::Texture> Draw(bool useScaledCopies)
    {
        std::string error;
        auto display = Engine::Display::Create({ Engine::DisplayMode::Headless, 640, 360 }, error);
        if (!display)
            return nullptr;
        auto& device = static_cast<Engine::SdlRenderDevice&>(display->GetDevice());
        device.SetScaledCopiesEnabled(useScaledCopies);
        Engine::Renderer renderer(device);
        renderer.RenderFrame();
        std::shared_ptr<Engine::Texture> frame = renderer.CaptureFrame();
        copiesKept = device.GetScaledCopyCount();
        return frame;
    }

    size_t copiesKept = 0;
};

TEST_F(ScaledCopyTest, KeptScaledCopiesDrawTheSamePixelsAsSdl)
{
    BuildScene();
    Step();
    const auto plain = Draw(false);
    if (!plain)
        GTEST_SKIP() << "no offscreen display";
    const auto kept = Draw(true);
    ASSERT_NE(kept, nullptr);
    EXPECT_GE(copiesKept, 3u); // the copies were used, so the comparison means something
    EXPECT_EQ(Testing::CountDifferentPixels(*plain, *kept), 0);
}

TEST_F(ScaledCopyTest, ArtZoomedFarBeyondTheScreenDrawsOnlyWhatShows)
{
    // One unit is 90,000 pixels: the quad is cut to the screen before it is drawn, so neither SDL nor
    // the scaled copies ever stretch it whole (tens of gigabytes, which SDL refuses outright).
    Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
    cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
    cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(0.002f);
    Engine::SceneObject& object = GetScene().CreateObject("Field");
    object.GetTransform().SetLocalPosition({ 0.499f, 0.0f, 0.0f }); // its left edge crosses the screen
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("shape:rect?w=64&h=64");
    sprite.SetSize({ 1.0f, 1.0f });
    sprite.SetColor(Engine::Color::Rgb(255, 0, 0));
    Step();
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Headless, 640, 360 }, error);
    if (!display)
        GTEST_SKIP() << "no offscreen display: " << error;
    Engine::Renderer renderer(display->GetDevice());
    const auto frame = renderer.CaptureFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ReadPixel(600, 180) & 0xFFFFFF00u, 0xFF000000u); // inside the field: red
    EXPECT_NE(frame->ReadPixel(20, 180) & 0xFFFFFF00u, 0xFF000000u);  // left of its edge: not
}

} // namespace
