/*
 * Asks a sprite factory for pictures by name, where a prefix or .png ending picks the kind and the
 * text after "?" gives parameters, then checks size, padding and single pixels. ReadPixel packs a
 * pixel as 0xRRGGBBAA, and reading is also what gets a shape painted. A bad name gives a magenta
 * placeholder and a warning, so many tests count warnings in the log capture too. A new fixture is
 * built per test, so cache, build count and log start afresh.
 */
#include "support/RuntimeFixture.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

using Engine::LogLevel;
using Engine::SpriteFactory;

class SpriteFactoryTest : public ::testing::Test {
protected:
    SpriteFactory factory;
    Engine::LogCapture log;
};

// Alpha is the lowest byte and the colour the three above it: 0x8FBF6AFF splits into 0xFF and
// 0x8FBF6A.
uint8_t Alpha(uint32_t rgba) { return static_cast<uint8_t>(rgba & 0xFF); }
uint32_t Rgb(uint32_t rgba) { return rgba >> 8; }

TEST_F(SpriteFactoryTest, SpritesAreMadeOnceAndCachedByName)
{
    // The parameters are part of what tells sprites apart: the repeated name returns the same
    // object without a build, while d=33 in place of d=32 counts as a second one.
    const auto first = factory.GetSprite("shape:circle?d=32&fill=#FF0000");
    const auto second = factory.GetSprite("shape:circle?d=32&fill=#FF0000");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(factory.GetBuildCount(), 1);
    EXPECT_TRUE(factory.IsCached("shape:circle?d=32&fill=#FF0000"));
    factory.GetSprite("shape:circle?d=33&fill=#FF0000");
    EXPECT_EQ(factory.GetBuildCount(), 2);
    EXPECT_EQ(factory.FindSprite(""), nullptr);
}

TEST_F(SpriteFactoryTest, ShapesArePaintedWhenTheirPixelsAreFirstNeeded)
{
    // Its size and shadow padding are known at once; the pixels wait until drawn or read.
    const auto panel = factory.GetSprite("shape:panel?w=120&h=60&fill=#FF0000&shadow=1");
    ASSERT_FALSE(panel->isPlaceholder);
    // Has to come before the first read, since ReadPixel below paints the panel and turns
    // HasPixels true.
    EXPECT_FALSE(panel->texture->HasPixels());
    EXPECT_EQ(panel->size, glm::vec2(120.0f, 60.0f));
    EXPECT_GT(panel->padding.x, 0.0f);
    // Padding lies on both sides, so the texture is wider than the nominal 120 by twice padding.x,
    // while size leaves the shadow out.
    EXPECT_EQ(panel->texture->GetWidth(), 120 + 2 * static_cast<int>(panel->padding.x));
    EXPECT_EQ(Rgb(panel->texture->ReadPixel(panel->texture->GetWidth() / 2, panel->texture->GetHeight() / 2)), 0xFF0000u);
    EXPECT_TRUE(panel->texture->HasPixels());
    EXPECT_EQ(panel->texture->GetSurface()->w, panel->texture->GetWidth());
    EXPECT_FALSE(panel->texture->IsOpaque()); // the shadow fades out
    // A bad parameter is still found when the shape is named, not when it is first drawn.
    EXPECT_TRUE(factory.GetSprite("shape:panel?w=120&h=60&fill=#GG0000")->isPlaceholder);

    // A painter that fails, or paints the wrong size, leaves the texture transparent with a warning.
    for (const int side : { 0, 7 }) {
        // Side 0 makes the painter return null, and side 7 a 7x7 surface where 8x4 was announced.
        // Both must end as an 8 pixel wide transparent texture.
        auto texture = Engine::Texture::FromPainter(8, 4, "broken", [side]() -> SDL_Surface* {
            return side == 0 ? nullptr : Engine::ImageOps::CreateRgba(side, side);
        });
        EXPECT_EQ(texture->ReadPixel(1, 1), 0u);
        EXPECT_EQ(texture->GetSurface()->w, 8);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Texture could not be painted, left transparent: broken"));
        // Without this, the warning from the first pass would satisfy the check in the second.
        log.Clear();
    }
}

// A refused name, with the exact text the warning must give in brackets after it.
struct BadName {
    const char* name;
    const char* reason;
};

class SpriteFactoryBadNameTest : public SpriteFactoryTest, public ::testing::WithParamInterface<BadName> {};

// Three requests and one warning show that a failed name is remembered too, not reported anew.
TEST_P(SpriteFactoryBadNameTest, GivesThePlaceholderAndWarnsOnce)
{
    const std::string name = GetParam().name;
    for (int i = 0; i < 3; ++i) {
        const auto sprite = factory.GetSprite(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isPlaceholder);
        EXPECT_EQ(Rgb(sprite->texture->ReadPixel(0, 0)), 0xFF00FFu); // magenta, visible
    }
    // Fatal, since the next line indexes the first log entry. For shape:blob?d=4 it reads: Missing
    // sprite: shape:blob?d=4 (unknown shape 'blob').
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Lines()[0].message, "Missing sprite: " + name + " (" + GetParam().reason + ")");
}

// No content root is set in this fixture, yet the last two names are refused for the form of their
// path, a step to the parent folder and an absolute path, not as missing files.
INSTANTIATE_TEST_SUITE_P(
    Names, SpriteFactoryBadNameTest,
    ::testing::Values(BadName{ "tulip", "not an emoji:, shape: or .png name" },
                      BadName{ "shape:blob?d=4", "unknown shape 'blob'" },
                      BadName{ "shape:circle?d=big", "'d' is not a number: big" },
                      BadName{ "shape:circle?fill=#12", "'fill' is not a colour: #12" },
                      BadName{ "shape:circle?d=8&weight=3", "unknown parameter 'weight'" },
                      BadName{ "shape:circle?d=8&d=9", "'d' is given twice" },
                      BadName{ "shape:circle?d", "'d' is not key=value" },
                      BadName{ "shape:panel?shadow=maybe", "'shadow' is not 0 or 1: maybe" },
                      BadName{ "shape:circle?ppu=0", "'ppu' must be positive" },
                      BadName{ "emoji:", "no emoji after 'emoji:'" },
                      BadName{ "emoji:x", "the emoji font has no glyph for it" },
                      BadName{ "../secret.png", "a PNG must be a relative path inside the content folder" },
                      BadName{ "/etc/art.png", "a PNG must be a relative path inside the content folder" }));

TEST_F(SpriteFactoryTest, EmojiComeFromTheColourEmojiFont)
{
    const auto tulip = factory.GetSprite("emoji:🌷");
    ASSERT_FALSE(tulip->isPlaceholder);
    // The glyph box is the nominal size; the texture keeps only its drawn part, the empty margins
    // becoming negative padding, so the drawn picture covers the same place.
    EXPECT_EQ(tulip->size, glm::vec2(136.0f, 128.0f));
    // With no ppu in the name, 100 pixels make one world unit: 136 / 100 = 1.36.
    EXPECT_FLOAT_EQ(tulip->GetWorldSize().x, 1.36f);
    const int width = tulip->texture->GetWidth(), height = tulip->texture->GetHeight();
    EXPECT_LT(width * height, 136 * 128);
    // x and z are the horizontal pair, y and w the vertical one. Negative values shrink the box:
    // margins of 5 and 7 would leave 136 - 5 - 7 = 124 pixels of texture.
    EXPECT_FLOAT_EQ(tulip->size.x + tulip->padding.x + tulip->padding.z, static_cast<float>(width));
    EXPECT_FLOAT_EQ(tulip->size.y + tulip->padding.y + tulip->padding.w, static_cast<float>(height));
    EXPECT_LE(tulip->padding.x, 0.0f);
    // The glyph is in colour: some opaque pixel is clearly not grey.
    bool hasColour = false;
    for (int y = 0; y < height && !hasColour; y += 2)
        for (int x = 0; x < width && !hasColour; x += 2) {
            const uint32_t p = tulip->texture->ReadPixel(x, y);
            const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF);
            // Full alpha leaves out blended edge pixels, and a gap above 80 is far more than
            // rounding could give a grey.
            hasColour = Alpha(p) == 255 && std::abs(r - g) > 80;
        }
    EXPECT_TRUE(hasColour);

    // Several joined code points must come out as one glyph. The size sets the height and the
    // width keeps its ratio, 64 * 136 / 128 = 68; at ppu=64 the height is one world unit.
    const auto small = factory.GetSprite("emoji:👩‍🦰?size=64&ppu=64");
    ASSERT_FALSE(small->isPlaceholder);
    EXPECT_EQ(small->size, glm::vec2(68.0f, 64.0f));
    EXPECT_LE(small->texture->GetHeight(), 64);
    EXPECT_FLOAT_EQ(small->GetWorldSize().y, 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SpriteFactoryTest, EmojiKeepTheirColoursThroughTrimming)
{
    // The red lantern is mostly red, never mostly blue: the trimmed copy keeps the channel order.
    const auto lantern = factory.GetSprite("emoji:🏮");
    ASSERT_FALSE(lantern->isPlaceholder);
    // If the trimmed copy swapped red and blue, these sums would change places and the final
    // comparison would fail.
    long long red = 0, blue = 0;
    for (int y = 0; y < lantern->texture->GetHeight(); ++y)
        for (int x = 0; x < lantern->texture->GetWidth(); ++x) {
            const uint32_t p = lantern->texture->ReadPixel(x, y);
            if (Alpha(p) == 255) {
                red += p >> 24;
                blue += (p >> 8) & 0xFF;
            }
        }
    EXPECT_GT(red, blue * 2);
}

TEST_F(SpriteFactoryTest, AGreyEmojiKeepsItsShapeAndLosesItsColour)
{
    const auto lantern = factory.GetSprite("emoji:🏮");
    const auto grey = factory.GetSprite("emoji:🏮?gray=1");
    ASSERT_FALSE(grey->isPlaceholder);
    // Fatal, because the loop reads both textures at the same coordinates.
    ASSERT_EQ(grey->texture->GetWidth(), lantern->texture->GetWidth());
    ASSERT_EQ(grey->texture->GetHeight(), lantern->texture->GetHeight());
    int opaque = 0;
    for (int y = 0; y < grey->texture->GetHeight(); ++y)
        for (int x = 0; x < grey->texture->GetWidth(); ++x) {
            const uint32_t p = grey->texture->ReadPixel(x, y);
            EXPECT_EQ(Alpha(p), Alpha(lantern->texture->ReadPixel(x, y)));
            if (Alpha(p) == 255) {
                ++opaque;
                const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF), b = static_cast<int>((p >> 8) & 0xFF);
                // The two differences together may reach 2, which leaves room for rounding: (100,
                // 101, 100) passes with 2, (100, 102, 101) fails with 3.
                EXPECT_LE(std::abs(r - g) + std::abs(g - b), 2) << x << "," << y;
            }
        }
    // Guards against a blank texture, for which the colour check in the loop would never run.
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SpriteFactoryTest, PanelHasSoftShadowPaddingAndNineSliceCorners)
{
    const auto panel = factory.GetSprite("shape:panel?w=400&h=300&r=24&fill=#FFF4E0&border=#FFB347&bw=3&shadow=1");
    ASSERT_FALSE(panel->isPlaceholder);
    EXPECT_EQ(panel->size, glm::vec2(400.0f, 300.0f));
    const float pad = panel->padding.x;
    EXPECT_GT(pad, 0.0f);
    EXPECT_EQ(panel->texture->GetWidth(), 400 + 2 * static_cast<int>(pad));
    // With r=24 the nine-slice border is 25 on all four sides, so the rounded corners stay out of
    // the part that stretches.
    EXPECT_EQ(panel->border, glm::vec4(25.0f));
    // Texture coordinates start at the outer edge of the shadow, so p shifts a point of the
    // nominal box into the texture: (p + 200, p + 150) is the centre of 400x300, and p + 1 lies
    // inside the 3 pixel border.
    const int p = static_cast<int>(pad);
    EXPECT_EQ(panel->texture->ReadPixel(p + 200, p + 150), 0xFFF4E0FFu); // fill in the middle
    EXPECT_EQ(panel->texture->ReadPixel(p + 200, p + 1), 0xFFB347FFu);   // the amber border
    // Below the panel the shadow fades out: partly transparent, darker further in.
    const uint32_t nearShadow = panel->texture->ReadPixel(p + 200, p + 302);
    // With equal padding above and below, the texture is 300 + 2p high and this is its last row;
    // nearShadow is the third row below the panel.
    const uint32_t farShadow = panel->texture->ReadPixel(p + 200, p + 300 + p - 1);
    EXPECT_GT(Alpha(nearShadow), Alpha(farShadow));
    EXPECT_LT(Alpha(nearShadow), 255);
    // Rounded corners: the very corner of the nominal box is not panel.
    EXPECT_LT(Alpha(panel->texture->ReadPixel(p, p)), 128);
    // A draw rectangle grows by the padding scaled to the target.
    const Engine::Rect drawn = panel->GetDrawRect({ 0, 0, 800, 600 });
    // The target is twice the nominal 400x300, so the padding doubles: the left edge moves out by
    // 2 * pad, and the width gains that on both sides, 4 * pad in all.
    EXPECT_FLOAT_EQ(drawn.x, -2.0f * pad);
    EXPECT_FLOAT_EQ(drawn.width, 800.0f + 4.0f * pad);
}

TEST_F(SpriteFactoryTest, ShapesAreAntiAliasedAndPlacedAsAsked)
{
    const auto diamond = factory.GetSprite("shape:diamond?w=128&h=64&fill=#8FBF6A");
    EXPECT_EQ(diamond->texture->ReadPixel(64, 32), 0x8FBF6AFFu);
    EXPECT_EQ(Alpha(diamond->texture->ReadPixel(2, 2)), 0);
    // Along the edge there are partly covered pixels: the edge is smoothed.
    int partial = 0;
    // Row 16 crosses the slanted outline near x = 32 and x = 96, so at least one partly covered
    // pixel is expected at either crossing.
    for (int x = 0; x < 128; ++x) {
        const uint8_t a = Alpha(diamond->texture->ReadPixel(x, 16));
        partial += a > 0 && a < 255;
    }
    EXPECT_GE(partial, 2);
    // Ground tiles: grain in its colour over part of the surface, the same for the same seed, and a
    // bleed that fills the outline's edge pixels.
    const auto grass = factory.GetSprite("shape:diamond?w=128&h=64&fill=#8FBF6A&grain=#FFFFFF&density=0.2&seed=4");
    // The extra ppu makes this a different name, so the cache cannot return grass itself; matching
    // pixels then come from the seed.
    const auto again = factory.GetSprite("shape:diamond?w=128&h=64&fill=#8FBF6A&grain=#FFFFFF&density=0.2&seed=4&ppu=99");
    int grains = 0, same = 0;
    // These 48 pixels lie on the widest row, well inside the outline. Between 3 and 29 of them
    // must be pure grain, so grain shows without covering the ground.
    for (int x = 40; x < 88; ++x) {
        grains += grass->texture->ReadPixel(x, 32) == 0xFFFFFFFFu;
        same += grass->texture->ReadPixel(x, 32) == again->texture->ReadPixel(x, 32);
    }
    EXPECT_GT(grains, 2);
    EXPECT_LT(grains, 30);
    EXPECT_EQ(same, 48);
    const auto bled = factory.GetSprite("shape:diamond?w=128&h=64&fill=#8FBF6A&bleed=2");
    // This pixel sits at the left tip, where the plain diamond covers it only in part.
    EXPECT_GT(Alpha(bled->texture->ReadPixel(1, 32)), Alpha(diamond->texture->ReadPixel(1, 32)));

    const auto gradient = factory.GetSprite("shape:gradient?w=4&h=100&from=#1E2240&to=#343A6B");
    EXPECT_EQ(Rgb(gradient->texture->ReadPixel(0, 0)), 0x1E2240u);
    EXPECT_EQ(Rgb(gradient->texture->ReadPixel(0, 99)), 0x343A6Bu);

    const auto circle = factory.GetSprite("shape:circle?d=64&fill=#2BB3A3");
    EXPECT_EQ(circle->texture->ReadPixel(32, 32), 0x2BB3A3FFu);
    EXPECT_EQ(Alpha(circle->texture->ReadPixel(1, 1)), 0);

    const auto bar = factory.GetSprite("shape:bar?w=200&h=20&value=0.5&fill=#FF0000&back=#0000FF");
    // Value 0.5 fills the 200 pixels up to x = 100, so x = 150 shows the track and x = 50 the
    // fill.
    EXPECT_EQ(Rgb(bar->texture->ReadPixel(150, 10)), 0x0000FFu); // track beyond the value
    EXPECT_GT(bar->texture->ReadPixel(50, 15) >> 24, 200u);      // fill (red) before it

    // Parameters are checked when a sprite is named, so no pixel has to be read to learn that
    // these are accepted.
    for (const char* name : { "shape:check?d=48", "shape:star?d=48", "shape:heart?d=48", "shape:ellipse?w=60&h=20&soft=6",
                              "shape:rect?w=10&h=10&r=3" })
        EXPECT_FALSE(factory.GetSprite(name)->isPlaceholder) << name;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SpriteFactoryTest, PngFilesLoadFromTheContentFolder)
{
    const std::filesystem::path root = Testing::MakeTempFolder("art");
    std::filesystem::create_directories(root / "art");
    SDL_Surface* image = Engine::ImageOps::CreateRgba(3, 2);
    // Index 0 is pixel (0, 0), the one read back below: 10, 20, 30, 255 is 0x0A141EFF.
    static_cast<uint32_t*>(image->pixels)[0] = Engine::ImageOps::Pack(10, 20, 30, 255);
    ASSERT_EQ(IMG_SavePNG(image, (root / "art/lamp.png").string().c_str()), 0);
    SDL_FreeSurface(image);
    factory.SetContentRoot(root);
    // Parameters work on file names too: 3 pixels at ppu=2 are 1.5 world units.
    const auto lamp = factory.GetSprite("art/lamp.png?ppu=2");
    ASSERT_FALSE(lamp->isPlaceholder);
    EXPECT_EQ(lamp->size, glm::vec2(3.0f, 2.0f));
    EXPECT_EQ(lamp->texture->ReadPixel(0, 0), 0x0A141EFFu);
    EXPECT_FLOAT_EQ(lamp->GetWorldSize().x, 1.5f);
    EXPECT_TRUE(factory.GetSprite("art/missing.png")->isPlaceholder);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing sprite: art/missing.png"), 1);
    std::filesystem::remove_all(root);
}

TEST_F(SpriteFactoryTest, InverseSpritesCutHoles)
{
    // The circle's opaque centre must become a hole and its empty corner solid white. A second
    // request gives the same object, so inverses are kept as well.
    const auto circle = factory.GetSprite("shape:circle?d=16");
    const auto inverse = factory.GetInverse(*circle);
    EXPECT_EQ(Alpha(inverse->texture->ReadPixel(8, 8)), 0);
    EXPECT_EQ(inverse->texture->ReadPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(factory.GetInverse(*circle).get(), inverse.get());
}

} // namespace
