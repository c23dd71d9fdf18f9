/*
 * Turns a face name, size and style into an open SDL_ttf font. The constructor starts SDL_ttf if
 * needed and fills the face table through a short-lived FontLocator; GetFont then picks a file
 * from that table, and Open loads it or returns the cached handle. Returned fonts belong to the
 * library and stay valid until it is destroyed. The emoji font is held apart from the cache and
 * opened on first use.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/text/FontLocator.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {
namespace {

FontLibrary::FaceFiles FamilyFiles(const FontLocator& locator, std::string_view family,
                                   FontLocator::Width width = FontLocator::Width::Normal)
{
    // The order must follow the fields of FaceFiles: regular, bold, italic, bold italic.
    FontLibrary::FaceFiles files{ locator.Find(family, false, false, width), locator.Find(family, true, false, width),
                                  locator.Find(family, false, true, width), locator.Find(family, true, true, width) };
    // A family that is not installed keeps a name in the file slot, so the warning says what is
    // missing and the face falls back to the default one.
    if (files.regular.empty())
        files.regular = std::string(family);
    return files;
}

} // namespace

// Fonts must not be closed once SDL_ttf has shut down, which can happen first if other code quits
// it, so the handle is then left alone.
void FontLibrary::FontCloser::operator()(TTF_Font* font) const
{
    if (font && TTF_WasInit())
        TTF_CloseFont(font);
}

FontLibrary::FontLibrary()
{
    // Only a library that started SDL_ttf itself shuts it down again in the destructor.
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0)
            Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
        else
            ownsTtf = true;
    }
    const FontLocator locator;
    AddFace("default", FamilyFiles(locator, "DejaVu Sans"));
    // This is a copy, so a later AddFace("default", ...) leaves "sans" with the old files.
    faces["sans"] = faces["default"];
    AddFace("condensed", FamilyFiles(locator, "DejaVu Sans", FontLocator::Width::Condensed));
    AddFace("serif", FamilyFiles(locator, "DejaVu Serif"));
    AddFace("mono", FamilyFiles(locator, "DejaVu Sans Mono"));
    emojiPath = locator.Find("Noto Color Emoji", false, false);
    if (emojiPath.empty())
        emojiPath = "Noto Color Emoji";
}

FontLibrary::~FontLibrary()
{
    // Cleared by hand because members are destroyed after this body, which would be after
    // TTF_Quit.
    fonts.clear();
    if (emojiFont && TTF_WasInit())
        TTF_CloseFont(emojiFont);
    if (ownsTtf)
        TTF_Quit();
}

FontLibrary& FontLibrary::Current()
{
    static FontLibrary library;
    return library;
}

// An existing name is replaced. Fonts already opened stay cached, since the cache goes by file
// path and not by face name.
void FontLibrary::AddFace(const std::string& name, FaceFiles files) { faces[name] = std::move(files); }

bool FontLibrary::HasFace(std::string_view name) const { return faces.find(name) != faces.end(); }

TTF_Font* FontLibrary::Open(const std::filesystem::path& path, int pixelSize, int style)
{
    // The style is part of the key because it is set on the font object itself: one file drawn
    // both plain and emboldened needs two handles.
    const FontKey key{ path.string(), pixelSize, style };
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second.get();
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(key.path.c_str(), pixelSize) : nullptr;
    if (font) {
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is remembered too, so a broken file is not retried every frame.
    fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

TTF_Font* FontLibrary::GetFont(std::string_view face, int pixelSize, bool isBold, bool isItalic)
{
    // Zero and negative sizes become 1, and sizes above 1024 become 1024.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto found = faces.find(face);
    if (found == faces.end()) {
        // insert reports true only for a name not seen before, which limits the warning to one per
        // name.
        if (warned.insert(std::string(face)).second)
            Log::Warning("Missing font: " + std::string(face));
        found = faces.find("default");
    }
    const FaceFiles& files = found->second;
    // Pick the file made for the style; emulate what the face has no file for.
    std::filesystem::path path = files.regular;
    // The style holds just what the chosen file lacks. Bold italic with only a bold file gives
    // that file plus a slant; with only an italic file, that file plus emboldening; with neither,
    // the regular file plus both.
    int style = TTF_STYLE_NORMAL;
    if (isBold && isItalic && !files.boldItalic.empty()) {
        path = files.boldItalic;
    } else if (isBold && !files.bold.empty()) {
        path = files.bold;
        style = isItalic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    } else if (isItalic && !files.italic.empty()) {
        path = files.italic;
        style = isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    } else {
        style = (isBold ? TTF_STYLE_BOLD : 0) | (isItalic ? TTF_STYLE_ITALIC : 0);
    }
    if (TTF_Font* font = Open(path, pixelSize, style))
        return font;
    if (warned.insert(path.string()).second)
        Log::Warning("Missing font: " + path.string());
    // The constructor always adds "default" and nothing removes faces, so this lookup cannot miss.
    const FaceFiles& fallback = faces.find("default")->second;
    if (TTF_Font* font = Open(fallback.regular, pixelSize, style))
        return font;
    if (warned.insert(fallback.regular.string()).second)
        Log::Error("Missing font: " + fallback.regular.string() + "; text cannot be drawn");
    return nullptr;
}

TTF_Font* FontLibrary::GetEmojiFont()
{
    // Both outcomes are remembered, so a missing emoji font is neither opened nor warned about
    // again.
    if (emojiFont || isEmojiMissing)
        return emojiFont;
    emojiFont = TTF_WasInit() ? TTF_OpenFont(emojiPath.string().c_str(), EmojiStrikeSize) : nullptr;
    if (!emojiFont) {
        isEmojiMissing = true;
        Log::Warning("Missing font: " + emojiPath.string());
    }
    return emojiFont;
}

bool FontLibrary::HasGlyph(TTF_Font* font, char32_t codePoint)
{
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

} // namespace Engine
