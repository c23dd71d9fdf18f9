/*
 * Maps a font family, style and width to a file path, with one implementation for the browser and
 * one for other platforms. The browser build composes a file name and checks that it exists; the
 * other lists the family's faces through fontconfig, drops those of the wrong slant, weight or
 * width, and keeps the closest of the rest. Both return an empty path when nothing fits, which
 * callers must handle.
 */
#include "engine/text/FontLocator.h"

#ifdef __EMSCRIPTEN__

#include <string>
#include <system_error>

namespace Engine {

// The browser has no fontconfig: the web build ships the faces it uses in /fonts, under the file
// names their families use on Debian ("DejaVu Sans" bold -> DejaVuSans-Bold.ttf, condensed ->
// DejaVuSansCondensed-Bold.ttf), and a face is found by building that name.
FontLocator::FontLocator() = default;
FontLocator::~FontLocator() = default;

std::filesystem::path FontLocator::Find(std::string_view family, bool isBold, bool isItalic, Width width) const
{
    std::string stem;
    for (const char letter : family) {
        if (letter != ' ')
            stem += letter;
    }
    if (width == Width::Condensed)
        stem += "Condensed";
    // Slanted faces are called Oblique in some families and Italic in others, so both endings are
    // tried in that order. Bold and regular have one ending, which simply fills both slots.
    const char* styles[2] = { "", "" };
    if (isBold && isItalic)
        styles[0] = "-BoldOblique", styles[1] = "-BoldItalic";
    else if (isBold)
        styles[0] = styles[1] = "-Bold";
    else if (isItalic)
        styles[0] = "-Oblique", styles[1] = "-Italic";
    for (const char* style : styles) {
        const std::filesystem::path file = std::filesystem::path("/fonts") / (stem + style + ".ttf");
        // With an error code, a failed file check counts as "not there" instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

} // namespace Engine

#else

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace Engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};

// A face that does not state a property is judged by the fallback, so one without a weight counts
// as regular.
int IntegerOf(FcPattern* pattern, const char* object, int fallback)
{
    int value = fallback;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

} // namespace

// The loaded configuration belongs to this object and is not made fontconfig's current one, so
// Find has to pass it to FcFontList explicitly.
FontLocator::FontLocator() : config(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator()
{
    if (config)
        FcConfigDestroy(config);
}

std::filesystem::path FontLocator::Find(std::string_view family, bool isBold, bool isItalic, Width width) const
{
    if (!config)
        return {};
    const std::string familyName(family);
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
    // Listed patterns carry only the properties named here, so any property read in the loop below
    // must be added to this list. The arguments are variadic and end at a null char pointer, hence
    // the cast.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, static_cast<char*>(nullptr)));
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config, pattern.get(), objects.get()));
    if (!fonts)
        return {};

    const int wantedWeight = isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const int wantedWidth = width == Width::Condensed ? FC_WIDTH_SEMICONDENSED : FC_WIDTH_NORMAL;
    std::filesystem::path best;
    int bestScore = std::numeric_limits<int>::max();
    for (int index = 0; index < fonts->nfont; ++index) {
        FcPattern* font = fonts->fonts[index];
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file)
            continue;
        // Italic and oblique both count as slanted.
        const bool slanted = IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
        if (slanted != isItalic)
            continue;
        // A light or book face is no bold face, and a bold one no regular face: leave the style to
        // the renderer instead.
        const int weightGap = std::abs(IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR) - wantedWeight);
        // With fontconfig's values (regular 80, medium 100, demibold 180, bold 200) the limit is
        // 100. A request for bold accepts medium, at a gap of 100, but not regular, at 120; a
        // request for regular accepts demibold but not bold.
        if (weightGap > FC_WEIGHT_BOLD - FC_WEIGHT_MEDIUM)
            continue;
        const int widthGap = std::abs(IntegerOf(font, FC_WIDTH, FC_WIDTH_NORMAL) - wantedWidth);
        // Normal is 100 and semicondensed 87, so a gap of 13 is already too wide and the two never
        // stand in for each other. A condensed face of 75 is 12 away from 87 and still passes.
        if (widthGap >= FC_WIDTH_NORMAL - FC_WIDTH_SEMICONDENSED)
            continue;
        // The weight gap is at most 100 here, so one step of width outweighs it and weight only
        // decides between equal widths. On equal scores the face listed first stays.
        const int score = widthGap * 1000 + weightGap;
        if (score < bestScore) {
            bestScore = score;
            // The string belongs to the font set, which is freed on return, so it is copied into
            // the path.
            best = reinterpret_cast<const char*>(file);
        }
    }
    return best;
}

} // namespace Engine

#endif
