/*
 * Checks how font files are found and how styles are served from them. FontLocator maps a family
 * name, style and width to a file on the machine, and FontLibrary opens registered faces at a
 * pixel size and hands out SDL_ttf fonts. The tests use real fonts, so DejaVu Sans and Noto Color
 * Emoji must be installed where they run.
 */
#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/FontLocator.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Engine::FontLocator;

TEST(FontLocatorTest, FindsTheFamilysFacesByStyleAndNothingForAFamilyThatIsNotThere)
{
    const FontLocator locator;
    const std::filesystem::path regular = locator.Find("DejaVu Sans", false, false);
    const std::filesystem::path bold = locator.Find("DejaVu Sans", true, false);
    const std::filesystem::path condensed = locator.Find("DejaVu Sans", false, false, FontLocator::Width::Condensed);
    ASSERT_TRUE(std::filesystem::is_regular_file(regular)) << regular;
    ASSERT_TRUE(std::filesystem::is_regular_file(bold)) << bold;
    // Different paths rule out that the bold or condensed request quietly got the regular file.
    EXPECT_NE(regular, bold);
    EXPECT_NE(regular, condensed);
    EXPECT_EQ(regular.filename(), "DejaVuSans.ttf");
    EXPECT_EQ(bold.filename(), "DejaVuSans-Bold.ttf");
    EXPECT_TRUE(std::filesystem::is_regular_file(locator.Find("Noto Color Emoji", false, false)));
    // An unknown family gives an empty path and not some substitute; choosing a fallback is left
    // to the caller.
    EXPECT_TRUE(locator.Find("Comic Papyrus", false, false).empty());
}

// A machine with only a family's core files (no italic, no bold italic) must still draw every style,
// emulated from the regular face, and say nothing about it: such machines are common.
TEST(FontLibraryStyleTest, StylesWithoutAFileOfTheirOwnAreEmulatedWithoutAWarning)
{
    Engine::LogCapture log;
    Engine::FontLibrary& fonts = Engine::FontLibrary::Current();
    const FontLocator locator;
    // Only a regular and a bold file are registered, so italic and bold italic have no file of
    // their own.
    fonts.AddFace("core only", { locator.Find("DejaVu Sans", false, false), locator.Find("DejaVu Sans", true, false) });
    TTF_Font* regular = fonts.GetFont("core only", 22, false, false);
    ASSERT_NE(regular, nullptr);
    for (const auto& [isBold, isItalic] : { std::pair{ true, false }, std::pair{ false, true }, std::pair{ true, true } }) {
        TTF_Font* styled = fonts.GetFont("core only", 22, isBold, isItalic);
        ASSERT_NE(styled, nullptr);
        // SDL_ttf keeps the style on the font object, so an emulated style needs its own; setting
        // italic on a shared one would slant the regular text as well.
        EXPECT_NE(styled, regular);
        // The mask isolates the italic bit: it must be clear for bold alone, which has its own
        // file, and set for the two slanted styles.
        EXPECT_EQ((TTF_GetFontStyle(styled) & TTF_STYLE_ITALIC) != 0, isItalic);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

} // namespace
