#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Finds font files by family and style through fontconfig, so the game never hard-codes where a
// system keeps its fonts. A style the family has no file for comes back empty: the text renderer
// then emboldens or slants the regular face itself, which is how a machine with only a family's
// core files still draws bold and italic text.
class FontLocator {
public:
    enum class Width { Normal, Condensed };

    // The file of the family's face closest to the style: exact slant, weight within a step of the
    // one asked for, width as asked. Empty when the family is not installed or has no such face.
    static std::filesystem::path Find(std::string_view family, bool isBold, bool isItalic, Width width = Width::Normal);
};

} // namespace Engine
