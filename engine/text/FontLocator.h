#pragma once

#include <filesystem>
#include <string_view>

typedef struct _FcConfig FcConfig;

namespace Engine {

// Finds font files by family and style through fontconfig, so the game never hard-codes where a
// system keeps its fonts. A style the family has no file for comes back empty: the text renderer
// then emboldens or slants the regular face itself, which is how a machine with only a family's
// core files still draws bold and italic text.
// A locator reads the system's font configuration once and frees it when it goes, so keep one only
// for as long as faces are being looked up.
class FontLocator {
public:
    enum class Width { Normal,
                       Condensed };

    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The file of the family's face closest to the style: exact slant, weight within a step of the
    // one asked for, width as asked. Empty when the family is not installed or has no such face.
    std::filesystem::path Find(std::string_view family, bool isBold, bool isItalic, Width width = Width::Normal) const;

private:
    FcConfig* config = nullptr;
};

} // namespace Engine
