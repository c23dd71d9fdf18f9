/*
 * Composes one 1280 x 720 headless frame from two sources and checks the log, a few pixels and the
 * number of draw calls. AddSprite puts the sky and the board into the scene as world sprites,
 * while OverlayPanels keeps a list of panels and labels and hands them over when the renderer
 * collects draws. Both are filled before the step and the capture. The sprite factory and the
 * screen size outlive a test, so the fixture resets them at the end.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Engine::Color;
using Engine::DrawItem;
using Engine::Rect;

// A frame as the player meets it: the dusk gradient, an isometric board with emoji on ground
// shadows, and overlay panels with rich text, a button and a bar. It checks that all of it is made
// without a single placeholder or warning; set LB_SHOWCASE_PNG to a path to look at the frame.
class ShowcaseTest : public Testing::RuntimeFixture {
protected:
    ~ShowcaseTest() override
    {
        Engine::SpriteFactory::Current().Clear();
        Engine::Screen::SetSize(1280, 720, 1.0f);
    }

    // Without a size the sprite is given zero for both sides; the tiles, shadows and items rely on
    // that, and only the sky sets its own.
    Engine::SpriteRenderer& AddSprite(const std::string& name, const std::string& sprite, glm::vec3 position,
                                      int order, glm::vec2 size = {})
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSortingOrder(order);
        renderer.SetSize(size);
        return renderer;
    }
};

// Overlay panels drawn the way the UI canvases will: sprites and text into rectangles, y up.
class OverlayPanels : public Engine::Drawable {
public:
    struct Label {
        std::unique_ptr<Engine::TextRenderer> text;
        Rect rect;
    };
    // Sharing ownership of the sprite keeps the raw pointer passed on in CollectDraws valid for as
    // long as the panel is listed.
    struct Panel {
        std::shared_ptr<const Engine::Sprite> sprite;
        Rect rect;
        Engine::SpriteDrawMode mode;
    };

    // Registering here is all it takes for the panels to be collected, so the object must stay
    // alive while frames are drawn. In the test it is declared after the renderer and therefore
    // destroyed before it.
    OverlayPanels() { RegisterDrawable(); }

    // Sliced is the default because most panel art is smaller than its rectangle, as with 96 x 96
    // art filling 400 x 300. Art already made at the size of its rectangle, such as the 56 pixel
    // star, is added with Simple.
    void AddPanel(const std::string& sprite, Rect rect, Engine::SpriteDrawMode mode = Engine::SpriteDrawMode::Sliced)
    {
        panels.push_back({ Engine::SpriteFactory::Current().GetSprite(sprite), rect, mode });
    }
    void AddLabel(const std::string& text, Rect rect, Engine::TextSettings settings)
    {
        auto renderer = std::make_unique<Engine::TextRenderer>();
        renderer->SetSettings(settings);
        renderer->SetText(text);
        labels.push_back({ std::move(renderer), rect });
    }

    // Labels are listed after all panels, whatever order they were added in, so a text follows the
    // panel it belongs to. Both start from the same overlay base item.
    void CollectDraws(Engine::DrawList& list) override
    {
        DrawItem base;
        base.space = Engine::DrawSpace::Overlay;
        for (const Panel& panel : panels)
            list.AddSprite(base, panel.sprite.get(), panel.rect, panel.mode);
        for (Label& label : labels)
            label.text->Draw(list, base, label.rect, Color::White());
    }

    std::vector<Panel> panels;
    std::vector<Label> labels;
};

Engine::TextSettings Text(float size, Color color, Engine::TextAlignH alignH = Engine::TextAlignH::Left,
                          Engine::TextAlignV alignV = Engine::TextAlignV::Top)
{
    Engine::TextSettings settings;
    settings.fontSize = size;
    settings.color = color;
    settings.alignH = alignH;
    settings.alignV = alignV;
    return settings;
}

TEST_F(ShowcaseTest, AFrameOfTheGameIsMadeWithoutPlaceholders)
{
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Headless, 1280, 720 }, error);
    ASSERT_NE(display, nullptr) << error;
    Engine::Renderer renderer(display->GetDevice());
    renderer.Attach(GetRuntime());

    Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
    cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
    cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(3.6f); // 100 pixels per unit

    // An orthographic size of 3.6 shows 7.2 units in height and, at 16:9, 12.8 in width, so the
    // sky fills the view exactly. Its depth of 50 and order of -100 place it behind the board.
    AddSprite("Sky", "shape:gradient?w=8&h=256&from=#1E2240&to=#343A6B", { 0, 0, 50 }, -100, { 12.8f, 7.2f });
    // The dream board: a 5 x 5 diamond of tiles in two soft greens, left of centre.
    const glm::vec2 boardCentre{ -2.6f, -0.3f };
    const char* items[] = { "emoji:🌷", "emoji:🌱", "emoji:🍒", "emoji:🕯️", "emoji:🪴", "emoji:🌼", "emoji:🍞", "emoji:🏮" };
    int itemIndex = 0;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            // A 120 x 60 diamond at 100 pixels per unit is 1.2 x 0.6 units, so half steps of 0.6
            // and 0.3 make neighbours meet at their edges. Row 0, column 0 lands at (0, 1.2), the
            // top corner; row 4, column 4 at (0, -1.2), the bottom one.
            const glm::vec2 iso{ static_cast<float>(column - row) * 0.6f, static_cast<float>(4 - column - row) * 0.3f };
            // Depth follows the height on the board: the top corner is at z 1.2, further from the
            // camera at z -10 than the bottom corner at -1.2.
            const glm::vec3 at{ boardCentre + iso, iso.y };
            const bool isLight = (row + column) % 2 == 0;
            AddSprite("Tile", isLight ? "shape:diamond?w=120&h=60&fill=#A7D48A&to=#8FBF6A&border=#7FAE5C&bw=2" : "shape:diamond?w=120&h=60&fill=#93C477&to=#7DAF62&border=#6E9E52&bw=2",
                      at, 0);
            // Every third tile carries an item, numbers 0, 3, 6 up to 24, which makes nine. There
            // are eight names, so the index wraps and the last tile shows the tulip again.
            if ((row * 5 + column) % 3 == 0) {
                // The orders 0, 1 and 2 stack tile, shadow and item; the shadow sits slightly
                // below the tile's centre and the item above it.
                AddSprite("Shadow", "shape:ellipse?w=64&h=22&fill=#1E224066&soft=8", at + glm::vec3(0, -0.06f, 0), 1);
                AddSprite("Item", std::string(items[itemIndex++ % 8]) + "?size=64", at + glm::vec3(0, 0.2f, 0), 2);
            }
        }

    OverlayPanels overlay;
    using Mode = Engine::SpriteDrawMode;
    // Order panel on the right.
    overlay.AddPanel("shape:panel?w=96&h=96&r=24&fill=#FFF4E0&border=#FFB347&bw=3&shadow=1", { 820, 220, 400, 300 });
    overlay.AddLabel("<b>Three tulips</b> for the <color=#2BB3A3>window boxes</color> 🌷", { 850, 420, 340, 80 },
                     Text(28.0f, Color::Rgb(0x3B, 0x2A, 0x20)));
    overlay.AddLabel("Hanna needs them <i>before</i> the festival. <link=help><color=amber>Why?</color></link> 🤔",
                     { 850, 330, 340, 80 }, Text(22.0f, Color::Rgb(0x3B, 0x2A, 0x20)));
    overlay.AddPanel("shape:panel?w=96&h=72&r=28&fill=#34C6B5&to=#2BB3A3&shadow=1", { 920, 240, 200, 72 });
    overlay.AddLabel("<b>Collect</b>", { 920, 240, 200, 72 },
                     Text(30.0f, Color::White(), Engine::TextAlignH::Center, Engine::TextAlignV::Middle));
    // XP bar and level, top left.
    overlay.AddPanel("shape:circle?d=72&fill=#FFB347&border=#FFF4E0&bw=4&shadow=1", { 24, 624, 72, 72 }, Mode::Simple);
    overlay.AddLabel("<b>3</b>", { 24, 624, 72, 72 }, Text(34.0f, Color::White(), Engine::TextAlignH::Center, Engine::TextAlignV::Middle));
    overlay.AddPanel("shape:bar?w=260&h=28&value=0.62&fill=#FFB347&back=#1E224099&border=#FFF4E0&bw=2", { 104, 646, 260, 28 },
                     Mode::Simple);
    // Currencies, top right.
    overlay.AddPanel("shape:panel?w=64&h=56&r=28&fill=#1E2240CC&border=#FFB347&bw=2", { 880, 640, 180, 56 });
    overlay.AddLabel("🪙 <b>1,250</b>", { 880, 640, 180, 56 },
                     Text(26.0f, Color::Rgb(0xFF, 0xF4, 0xE0), Engine::TextAlignH::Center, Engine::TextAlignV::Middle));
    overlay.AddPanel("shape:panel?w=64&h=56&r=28&fill=#1E2240CC&border=#FFB347&bw=2", { 1076, 640, 180, 56 });
    overlay.AddLabel("🌙 <b>48</b>", { 1076, 640, 180, 56 },
                     Text(26.0f, Color::Rgb(0xFF, 0xF4, 0xE0), Engine::TextAlignH::Center, Engine::TextAlignV::Middle));
    overlay.AddPanel("shape:star?d=56&shadow=1", { 1200, 40, 56, 56 }, Mode::Simple);
    overlay.AddPanel("shape:check?d=56&fill=#2BB3A3", { 1130, 40, 56, 56 }, Mode::Simple);
    overlay.AddPanel("shape:heart?d=56&shadow=1", { 1060, 40, 56, 56 }, Mode::Simple);

    Step();
    const std::shared_ptr<Engine::Texture> frame = renderer.CaptureFrame();
    ASSERT_NE(frame, nullptr);
    // Read after the capture, so warnings from making the sprites, laying out the text and drawing
    // all count.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    // These names must match the ones used above to the letter, including the size added to the
    // emoji; another spelling would ask for a different sprite.
    for (const auto& sprite : { "emoji:🌷?size=64", "shape:bar?w=260&h=28&value=0.62&fill=#FFB347&back=#1E224099&border=#FFF4E0&bw=2" })
        EXPECT_FALSE(Engine::SpriteFactory::Current().GetSprite(sprite)->isPlaceholder);
    // The sky at the top left corner, the cream panel's middle, the teal button.
    EXPECT_EQ(frame->ReadPixel(2, 2) >> 8, 0x1E2240u);
    // Overlay rectangles count y from the bottom and ReadPixel from the top, hence 720 - 400. The
    // labels end at x 850 + 340 = 1190, so no text covers this point, and the shift drops alpha.
    EXPECT_EQ(frame->ReadPixel(1190, 720 - 400) >> 8, 0xFFF4E0u);
    const uint32_t button = frame->ReadPixel(935, 720 - 250) >> 8;
    // Only red is compared. The button's gradient goes from 0x34 to 0x2B in red, and 0x2F give or
    // take 8 accepts both ends.
    EXPECT_NEAR(static_cast<int>(button >> 16), 0x2F, 8);
    // The scene alone has 44 sprites (sky, 25 tiles, 9 shadows, 9 items) and the overlay adds 9
    // panels and the text, so the limit holds only if many of them share a draw call.
    EXPECT_LE(renderer.GetLastFrameStats().drawCalls, 40);

    if (const char* path = std::getenv("LB_SHOWCASE_PNG")) {
        EXPECT_TRUE(frame->SavePng(path));
    }
}

} // namespace
