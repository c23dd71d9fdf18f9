/*
 * Checks the path from marked-up text to pixels: TextRenderer takes text, settings and a wrap
 * width, lays them out into lines and runs on demand, renders a texture and adds it to a draw
 * list. Layout and texture are cached, so the tests count layouts and compare texture pointers to
 * show when work is repeated. The others cover wrapping, emoji, styles, scale, alignment and link
 * hits, and FontLibrary's fallback for missing faces. Sizes are measured with real fonts, which is
 * why many checks allow a tolerance.
 */
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

using Engine::TextLayouter;
using Engine::TextRenderer;
using Engine::TextSettings;

TextSettings Settings(float size = 32.0f)
{
    TextSettings settings;
    settings.fontSize = size;
    settings.color = Engine::Color::Rgb(0x3B, 0x2A, 0x20);
    return settings;
}

TEST(TextRendererTest, LayoutIsCachedUntilSomethingItDependsOnChanges)
{
    TextRenderer text;
    text.SetSettings(Settings());
    text.SetText("Three tulips for the window boxes");
    text.SetWrapWidth(300.0f);
    // The counter is shared by all renderers, so only differences from this value mean anything.
    // It is read after the setters, which shows that they do no layout themselves: the work
    // happens in GetLayout.
    const uint64_t before = TextLayouter::GetLayoutCount();
    text.GetLayout();
    EXPECT_EQ(TextLayouter::GetLayoutCount(), before + 1);

    // Unchanged: no work, however often it is asked for or drawn.
    Engine::DrawList list;
    const Engine::Rect rect{ 0, 0, 300, 200 };
    for (int i = 0; i < 5; ++i) {
        // Setting equal values again must not drop the cache, as callers may do so every frame.
        // The rectangle drawn into is 300 wide, the same as the wrap width, so drawing does not
        // call for a new layout either.
        text.SetText("Three tulips for the window boxes");
        text.SetSettings(Settings());
        text.GetLayout();
        text.Draw(list, {}, rect, Engine::Color::White());
    }
    EXPECT_EQ(TextLayouter::GetLayoutCount(), before + 1);
    const Engine::Texture* texture = text.GetTexture().get();
    text.Draw(list, {}, rect, Engine::Color::White().WithAlpha(0.5f)); // a fade re-renders nothing
    // The same pointer means the same texture: the tint belongs to the draw item and is not baked
    // into the pixels.
    EXPECT_EQ(text.GetTexture().get(), texture);
    EXPECT_EQ(list.GetItems().back().texture, texture);

    text.SetText("Two tulips");
    text.GetLayout();
    EXPECT_EQ(TextLayouter::GetLayoutCount(), before + 2);
    text.SetSettings(Settings(40.0f));
    text.GetLayout();
    EXPECT_EQ(TextLayouter::GetLayoutCount(), before + 3);
    text.SetWrapWidth(250.0f);
    text.GetLayout();
    EXPECT_EQ(TextLayouter::GetLayoutCount(), before + 4);

    TextSettings noWrap = Settings(40.0f);
    noWrap.isWrapping = false;
    text.SetSettings(noWrap);
    text.GetLayout();
    // The count goes up by one for switching wrapping off, from 4 to 5, and this change of width
    // adds nothing.
    text.SetWrapWidth(100.0f); // without wrapping the width does not matter
    text.GetLayout();
    EXPECT_EQ(TextLayouter::GetLayoutCount(), before + 5);
}

TEST(TextRendererTest, WrapsAtWordsToTheWidth)
{
    TextRenderer text;
    text.SetSettings(Settings(24.0f));
    text.SetText("The lanterns of Lanternbrook have gone dark, one by one, all along the brook.");
    text.SetWrapWidth(240.0f);
    const Engine::TextLayout& wrapped = text.GetLayout();
    ASSERT_GE(wrapped.lines.size(), 3u);
    for (size_t i = 0; i < wrapped.lines.size(); ++i) {
        EXPECT_LE(wrapped.lines[i].width, 240.0f);
        if (i + 1 < wrapped.lines.size()) {
            // Every line but the last must be more than half full, which catches a layouter that
            // breaks too early. The last line holds whatever is left and may be short.
            EXPECT_GT(wrapped.lines[i].width, 120.0f); // filled before breaking
        }
    }
    EXPECT_LE(wrapped.GetSize().x, 240.0f);
    // Lines stack without overlapping.
    for (size_t i = 1; i < wrapped.lines.size(); ++i)
        EXPECT_FLOAT_EQ(wrapped.lines[i].top, wrapped.lines[i - 1].top + wrapped.lines[i - 1].height);

    TextSettings oneLine = Settings(24.0f);
    oneLine.isWrapping = false;
    text.SetSettings(oneLine);
    EXPECT_EQ(text.GetLayout().lines.size(), 1u);

    text.SetText("one\ntwo\n\nfour");
    // The empty line between the two newlines counts, giving "one", "two", an empty line and
    // "four".
    EXPECT_EQ(text.GetLayout().lines.size(), 4u);
}

TEST(TextRendererTest, AWordWiderThanTheLineIsBrokenInside)
{
    TextRenderer text;
    text.SetSettings(Settings(24.0f));
    text.SetText("Supercalifragilisticexpialidocious");
    text.SetWrapWidth(120.0f);
    const Engine::TextLayout& layout = text.GetLayout();
    ASSERT_GE(layout.lines.size(), 2u);
    std::string joined;
    // Joining the runs in order must give back the exact word, so breaking inside it may neither
    // lose a letter nor insert a hyphen.
    for (const Engine::TextRun& run : layout.runs) {
        EXPECT_LE(run.rect.XMax(), 120.0f + 0.5f);
        joined += run.text;
    }
    EXPECT_EQ(joined, "Supercalifragilisticexpialidocious");
}

TEST(TextRendererTest, EmojiAreRunsOfTheirOwnScaledToTheLine)
{
    TextRenderer text;
    text.SetSettings(Settings(32.0f));
    // The first emoji consists of several code points joined into one picture, and the last
    // carries a variation selector. Splitting either of them would draw separate or wrong glyphs,
    // so each must stay a single run.
    text.SetText("Mira 👩‍🦰 loves 🌷 and ☘️!");
    const Engine::TextLayout& layout = text.GetLayout();
    std::vector<std::string> emoji;
    for (const Engine::TextRun& run : layout.runs)
        if (run.isEmoji) {
            emoji.push_back(run.text);
            // 32 * 1.17 is about 37.4 pixels, with 3 to spare for rounding. The width must follow
            // in the ratio 136 to 128, about 1.06, so the picture is not distorted.
            EXPECT_NEAR(run.rect.height, 32.0f * 1.17f, 3.0f);
            EXPECT_NEAR(run.rect.width / run.rect.height, 136.0f / 128.0f, 0.05f);
        }
    EXPECT_EQ(emoji, (std::vector<std::string>{ "👩‍🦰", "🌷", "☘️" }));
    ASSERT_NE(text.GetTexture(), nullptr);
}

TEST(TextRendererTest, RichTextStylesBecomeRunsAndColoursAreRendered)
{
    TextRenderer text;
    text.SetSettings(Settings(32.0f));
    text.SetText("plain <color=#FF0000><b>RED</b></color> <size=16>small</size>");
    const Engine::TextLayout& layout = text.GetLayout();
    // The runs are "plain ", "RED", the space between the tags, and "small", so index 3 is the 16
    // pixel text.
    ASSERT_EQ(layout.runs.size(), 4u);
    EXPECT_EQ(layout.runs[1].text, "RED");
    EXPECT_TRUE(layout.runs[1].isBold);
    EXPECT_EQ(layout.runs[1].color, Engine::Color::Rgb(255, 0, 0));
    EXPECT_EQ(layout.runs[3].pixelSize, 16);
    EXPECT_EQ(layout.runs[0].baseline, layout.runs[3].baseline); // one line, one baseline

    const auto& texture = text.GetTexture();
    ASSERT_NE(texture, nullptr);
    int redPixels = 0, brownPixels = 0;
    for (int y = 0; y < texture->GetHeight(); ++y)
        for (int x = 0; x < texture->GetWidth(); ++x) {
            // The comparison adds 0 or 1. Pixels are packed with red in the top byte and alpha in
            // the lowest, and only exact, opaque matches count; blended edge pixels are left out.
            // The brown is the default colour from Settings.
            redPixels += texture->ReadPixel(x, y) == 0xFF0000FFu;
            brownPixels += texture->ReadPixel(x, y) == 0x3B2A20FFu;
        }
    EXPECT_GT(redPixels, 20);
    EXPECT_GT(brownPixels, 20);
    // The texture holds the drawn pixels only: no wider than the text, no taller than the line.
    EXPECT_LE(texture->GetWidth(), layout.size.x + 2.0f * layout.padding);
    EXPECT_LE(texture->GetHeight(), layout.size.y + layout.padding);
}

TEST(TextRendererTest, RenderScaleRendersMorePixelsForTheSameLayout)
{
    TextRenderer normal, sharp;
    TextSettings settings = Settings(20.0f);
    normal.SetSettings(settings);
    settings.renderScale = 2.0f;
    sharp.SetSettings(settings);
    normal.SetText("Collect");
    sharp.SetText("Collect");
    // The preferred size is in label units and stays nearly the same at any render scale, while
    // the layout is in rendered pixels and doubles. Glyph widths are rounded at each font size, so
    // neither relation is exact.
    EXPECT_NEAR(sharp.GetPreferredSize().x, normal.GetPreferredSize().x, 2.0f);
    EXPECT_NEAR(sharp.GetLayout().size.x, 2.0f * normal.GetLayout().size.x, 4.0f);
}

TEST(TextRendererTest, BlockIsAlignedInsideTheLabel)
{
    TextRenderer text;
    TextSettings settings = Settings(20.0f);
    settings.alignH = Engine::TextAlignH::Center;
    settings.alignV = Engine::TextAlignV::Middle;
    text.SetSettings(settings);
    text.SetText("Play");
    // The label is centred on the origin, from -100 to 100 across and -50 to 50 upwards, so a
    // centred block must have its own centre at 0, 0. As y points up, the top edge is YMax.
    const Engine::Rect label{ -100.0f, -50.0f, 200.0f, 100.0f };
    const Engine::Rect block = text.GetBlockRect(label);
    EXPECT_NEAR(block.Center().x, 0.0f, 0.01f);
    EXPECT_NEAR(block.Center().y, 0.0f, 0.01f);
    settings.alignH = Engine::TextAlignH::Right;
    settings.alignV = Engine::TextAlignV::Top;
    text.SetSettings(settings);
    const Engine::Rect topRight = text.GetBlockRect(label);
    EXPECT_FLOAT_EQ(topRight.XMax(), 100.0f);
    EXPECT_FLOAT_EQ(topRight.YMax(), 50.0f);

    // Each line is aligned within the block too.
    settings.alignH = Engine::TextAlignH::Center;
    settings.isWrapping = false;
    text.SetSettings(settings);
    text.SetText("a much longer first line\nshort");
    const Engine::TextLayout& layout = text.GetLayout();
    ASSERT_EQ(layout.lines.size(), 2u);
    // A line names its first run by index into the layout's shared run list. The second line is a
    // single run, so its middle should lie at half the width of the block, which the longer first
    // line sets.
    const Engine::TextRun& shortRun = layout.runs[static_cast<size_t>(layout.lines[1].firstRun)];
    EXPECT_NEAR(shortRun.rect.x + shortRun.rect.width * 0.5f, layout.size.x * 0.5f, 1.0f);
}

TEST(TextRendererTest, LinkHitTestAnswersInLabelCoordinates)
{
    TextRenderer text;
    text.SetSettings(Settings(24.0f));
    text.SetText("Read <link=terms>the terms</link> first.");
    const Engine::Rect label{ 0.0f, 0.0f, 600.0f, 40.0f }; // top-aligned, y up
    // The hit test lays the text out for the label's width; take a copy of that layout, as a
    // reference into the renderer's own would not survive the next layout.
    text.SetWrapWidth(label.width);
    const Engine::TextLayout layout = text.GetLayout();
    ASSERT_EQ(layout.runs.size(), 3u);
    const Engine::TextRun link = layout.runs[1];
    // Layout positions run downwards from the top and label coordinates upwards, so the middle of
    // the first line is half its height below the label's top edge at 40.
    const float lineMiddleY = 40.0f - layout.lines[0].height * 0.5f;
    EXPECT_EQ(text.FindLinkAt({ link.rect.x + link.rect.width * 0.5f, lineMiddleY }, label), "terms");
    // Just inside the link's top left corner: the whole height of the line answers, not only the
    // drawn letters.
    EXPECT_EQ(text.FindLinkAt({ link.rect.x + 1.0f, 40.0f - 1.0f }, label), "terms");
    // These three points must miss: plain text before the link, a spot 2 units below the line, and
    // the empty space right of the text.
    EXPECT_FALSE(text.FindLinkAt({ layout.runs[0].rect.x + 3.0f, lineMiddleY }, label).has_value());
    EXPECT_FALSE(text.FindLinkAt({ link.rect.x + 5.0f, 40.0f - layout.lines[0].height - 2.0f }, label).has_value());
    EXPECT_FALSE(text.FindLinkAt({ 599.0f, lineMiddleY }, label).has_value());
}

TEST(FontLibraryTest, UnknownFacesFallBackToTheDefaultWithOneWarning)
{
    Engine::LogCapture log;
    Engine::FontLibrary& fonts = Engine::FontLibrary::Current();
    TTF_Font* fallback = fonts.GetFont("Comic Papyrus", 20, false, false);
    // The same pointer shows that the unknown face was given the default font itself and not a
    // second copy of it.
    EXPECT_EQ(fallback, fonts.GetFont("default", 20, false, false));
    // Asking again must not repeat the warning, as text is drawn often and the log would fill up.
    fonts.GetFont("Comic Papyrus", 20, false, false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Missing font: Comic Papyrus"), 1);
    EXPECT_NE(fonts.GetFont("default", 20, true, false), fallback);
    EXPECT_NE(fonts.GetEmojiFont(), nullptr);

    fonts.AddFace("broken", { "/nonexistent/font.ttf" });
    // A registered face whose file cannot be opened takes the same fallback, with the path in the
    // warning in place of the face name.
    EXPECT_EQ(fonts.GetFont("broken", 20, false, false), fallback);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Missing font: /nonexistent/font.ttf"), 1);
}

} // namespace

namespace {

TEST(TextRendererWidthTest, ALineIsAsWideAsItsTextDrawnInOnePiece)
{
    // Words measured one by one come out a few pixels narrower than the whole line drawn at once; the
    // line (and the picture it is drawn into) must take the drawn width, or its last letters are cut.
    TextRenderer text;
    TextSettings settings = Settings(28.0f);
    settings.isWrapping = true;
    text.SetSettings(settings);
    text.SetText("The lanterns are still dark. Dream on the board to gather dream points for the village.");
    text.SetWrapWidth(820.0f);
    const Engine::TextLayout layout = text.GetLayout();
    // Face, size and style must match the settings above, or the widths measured below would
    // belong to another font.
    TTF_Font* font = Engine::FontLibrary::Current().GetFont("default", 28, false, false);
    ASSERT_NE(font, nullptr);
    for (const Engine::TextRun& run : layout.runs) {
        int width = 0, height = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, run.text.c_str(), &width, &height), 0);
        EXPECT_GE(run.rect.width, static_cast<float>(width)) << run.text;
        // The first check covers the run and this one the whole block, which decides how wide the
        // texture becomes.
        EXPECT_GE(layout.size.x, run.rect.x + static_cast<float>(width)) << run.text;
        // The wider measure must be used when breaking lines too; if it were applied only
        // afterwards, a full line could grow past the 820 limit.
        EXPECT_LE(run.rect.x + run.rect.width, 820.0f) << run.text;
    }
}

} // namespace
