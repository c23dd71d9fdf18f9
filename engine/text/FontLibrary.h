#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The game's fonts: named faces, each with regular, bold, italic and bold italic files (found by
// family through fontconfig), opened with SDL2_ttf at the sizes asked for and kept open. Faces:
//   "default" / "sans"  DejaVu Sans        "condensed"  DejaVu Sans Condensed
//   "serif"             DejaVu Serif       "mono"       DejaVu Sans Mono
// plus any face added with AddFace (content may ship .ttf files). A style without a file of its own
// is drawn from the regular file, emboldened or slanted, without a word. A face that is unknown or whose
// file cannot be opened falls back to the default face with one warning per name:
// "Missing font: NAME". Emoji come from Noto Color Emoji, a bitmap font with one strike at 109
// pixels: GetEmojiFont opens it at that size and callers scale the glyphs.
class FontLibrary {
public:
    static constexpr int EmojiStrikeSize = 109;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& Current();

    struct FaceFiles {
        std::filesystem::path regular;
        std::filesystem::path bold;   // empty: regular, emboldened by the renderer
        std::filesystem::path italic; // empty: regular, slanted by the renderer
        std::filesystem::path boldItalic;
    };
    void AddFace(const std::string& name, FaceFiles files);
    bool HasFace(std::string_view name) const;

    // Never null unless even the default face cannot be opened (then an error is logged once).
    TTF_Font* GetFont(std::string_view face, int pixelSize, bool isBold, bool isItalic);
    // Null (with one warning) when the emoji font is missing.
    TTF_Font* GetEmojiFont();
    // Whether a font has a glyph for a code point.
    static bool HasGlyph(TTF_Font* font, char32_t codePoint);

    // Fonts actually opened (tests check the cache).
    size_t GetOpenFontCount() const { return fonts.size(); }

private:
    TTF_Font* Open(const std::filesystem::path& path, int pixelSize, int style);

    struct FontKey {
        std::string path;
        int pixelSize;
        int style;
        // Written out: the web build's C++ library has no <=> on std::string.
        bool operator<(const FontKey& other) const
        {
            return std::tie(path, pixelSize, style) < std::tie(other.path, other.pixelSize, other.style);
        }
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    std::map<std::string, FaceFiles, std::less<>> faces;
    std::map<FontKey, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    std::unordered_set<std::string> warned;
    std::filesystem::path emojiPath;
    TTF_Font* emojiFont = nullptr;
    bool isEmojiMissing = false;
    bool ownsTtf = false;
};

} // namespace Engine
