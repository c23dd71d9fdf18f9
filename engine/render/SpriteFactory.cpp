/*
 * Turns a sprite name into a ready Sprite and keeps it cached under that exact name. GetSprite
 * looks in the cache first; on a miss Build splits the name at '?', parses the key=value part,
 * then renders an emoji, sets up a shape or loads a PNG, and checks last that every given key was
 * read. A failed build yields a copy of the placeholder, cached like a real sprite, and a warning
 * in the log. GetInverse shares the same cache under a prefixed key. Changing the content root
 * does not touch entries already cached; Clear drops them.
 */
#include "engine/render/SpriteFactory.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::string_view EmojiPrefix = "emoji:";
constexpr std::string_view ShapePrefix = "shape:";

// Splits "a=1&b=2" into the parameters; false when a part is not key=value or a key repeats.
bool ParseQuery(std::string_view query, ShapeParams& params, std::string& error)
{
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // Empty parts are skipped, so "w=10&&h=5&" reads the same as "w=10&h=5".
        if (part.empty())
            continue;
        const size_t equals = part.find('=');
        // The split is at the first '=': "=5" is refused for its empty key, while "a=" is accepted
        // with an empty value and "a=b=c" gives a the value "b=c".
        if (equals == std::string_view::npos || equals == 0) {
            error = "'" + std::string(part) + "' is not key=value";
            return false;
        }
        std::string key(part.substr(0, equals));
        // emplace does not overwrite, so a repeated key keeps its first value and is reported
        // here.
        if (!params.values.emplace(key, std::string(part.substr(equals + 1))).second) {
            error = "'" + key + "' is given twice";
            return false;
        }
    }
    return true;
}

bool EndsWithPng(std::string_view path)
{
    if (path.size() < 4)
        return false;
    std::string tail(path.substr(path.size() - 4));
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png";
}

// Content art must stay inside the content folder: relative, without "..".
bool IsSafeRelativePath(const std::filesystem::path& path)
{
    // On Windows "C:art.png" and "/art.png" are not absolute, yet appending either to contentRoot
    // would discard part or all of it; the root name and root directory tests catch them.
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    // Whole path components are compared, so "a/../b.png" is refused but "a..b.png" is not.
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

// Needs a non-null texture. The nominal size starts as the texture's size, read before the pointer
// is moved away; emoji and shapes then overwrite it, since their textures do not match their
// nominal box.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, std::shared_ptr<Texture> texture)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = { static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()) };
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace

SpriteFactory::SpriteFactory() = default;
SpriteFactory::~SpriteFactory() = default;

SpriteFactory& SpriteFactory::Current()
{
    static SpriteFactory factory;
    return factory;
}

void SpriteFactory::SetContentRoot(std::filesystem::path root) { contentRoot = std::move(root); }

// Also true for a name whose build failed, because its placeholder copy is cached; asking never
// builds anything.
bool SpriteFactory::IsCached(std::string_view name) const { return cache.contains(std::string(name)); }

// Forgetting the warned names lets a sprite that is still missing be logged again. The placeholder
// and the content root survive, and sprites already handed out live on through their shared
// pointers.
void SpriteFactory::Clear()
{
    cache.clear();
    warned.clear();
    buildCount = 0;
}

std::shared_ptr<const Sprite> SpriteFactory::GetPlaceholder()
{
    if (!placeholder) {
        // A magenta-and-dark checker nobody mistakes for art.
        constexpr int Side = 64, Cell = 16;
        SDL_Surface* surface = ImageOps::CreateRgba(Side, Side);
        for (int y = 0; y < Side; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < Side; ++x) {
                // Cell indices are summed and tested for parity: pixel (20, 0) gives 1 + 0, odd,
                // so dark; (20, 20) gives 1 + 1, even, so magenta.
                const bool isMagenta = ((x / Cell) + (y / Cell)) % 2 == 0;
                row[x] = isMagenta ? ImageOps::Pack(255, 0, 255, 255) : ImageOps::Pack(40, 0, 40, 255);
            }
        }
        auto sprite = MakeSprite("placeholder", Texture::FromSurface(surface, "placeholder"));
        sprite->isPlaceholder = true;
        std::const_pointer_cast<Texture>(sprite->texture)->SetSmooth(false);
        placeholder = sprite;
    }
    return placeholder;
}

// An empty name means no picture is wanted and gives null quietly, whereas GetSprite would log it
// and return a placeholder.
std::shared_ptr<const Sprite> SpriteFactory::FindSprite(std::string_view name)
{
    if (name.empty())
        return nullptr;
    return GetSprite(name);
}

// The key is the whole text, parameters included, so "shape:rect?w=10&h=5" and
// "shape:rect?h=5&w=10" are built and cached separately.
std::shared_ptr<const Sprite> SpriteFactory::GetSprite(std::string_view name)
{
    const std::string key(name);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    std::string error;
    std::shared_ptr<const Sprite> sprite = Build(key, error);
    // Failed builds count too; cache hits and inverses do not.
    ++buildCount;
    if (!sprite) {
        if (warned.insert(key).second)
            Log::Warning("Missing sprite: " + key + " (" + error + ")");
        // The placeholder is cached under the name: a missing sprite is looked at every frame.
        auto stand = std::make_shared<Sprite>(*GetPlaceholder());
        stand->name = key;
        sprite = stand;
    }
    cache.emplace(key, sprite);
    return sprite;
}

// The copy keeps size, padding, border and pivot, so the inverse lines up with its source. Only
// the name forms the key: two sprites of the same name share one inverse.
std::shared_ptr<const Sprite> SpriteFactory::GetInverse(const Sprite& sprite)
{
    const std::string key = "~inverse:" + sprite.name;
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    auto inverse = std::make_shared<Sprite>(sprite);
    inverse->name = key;
    if (sprite.texture)
        inverse->texture = Texture::FromSurface(ImageOps::InvertAlpha(sprite.texture->GetSurface()), key);
    if (!inverse->texture)
        inverse->texture = Texture::White();
    cache.emplace(key, inverse);
    return inverse;
}

namespace {

// gray= takes the colour out of a picture file too (1 is fully grey: a listener's portrait).
// Replaces the surface; false when it failed.
bool ApplyGray(SDL_Surface*& surface, ShapeParams& params, std::string& error)
{
    const float gray = params.Number("gray", 0.0f);
    if (gray <= 0.0f)
        return true;
    SDL_Surface* greyed = ImageOps::Desaturate(surface, gray);
    // The source is freed whether or not greying worked, so after a false return the caller holds
    // null and has nothing left to free.
    SDL_FreeSurface(surface);
    surface = greyed;
    if (!surface)
        error = "the picture could not be greyed";
    return surface != nullptr;
}

} // namespace

std::shared_ptr<const Sprite> SpriteFactory::Build(const std::string& name, std::string& error)
{
    std::string_view body = name;
    std::string_view query;
    if (const size_t mark = body.find('?'); mark != std::string_view::npos) {
        query = body.substr(mark + 1);
        body = body.substr(0, mark);
    }
    ShapeParams params;
    if (!ParseQuery(query, params, error))
        return nullptr;
    // Read before the kinds branch so that every kind accepts ppu. A bad number lands in
    // params.error and is reported at the end.
    const float pixelsPerUnit = params.Number("ppu", 100.0f);
    std::shared_ptr<Sprite> sprite;

    if (body.starts_with(EmojiPrefix)) {
        const std::string glyph(body.substr(EmojiPrefix.size()));
        if (glyph.empty()) {
            error = "no emoji after 'emoji:'";
            return nullptr;
        }
        TTF_Font* font = FontLibrary::Current().GetEmojiFont();
        if (!font) {
            error = "the emoji font is missing";
            return nullptr;
        }
        // The first code point decides whether the font has the emoji at all; without it the font
        // would draw an empty box.
        char32_t first = 0;
        {
            // Decodes one UTF-8 sequence by its lead byte: F0 9F 98 80 gives 0x1F000 | 0x600 =
            // 0x1F600. A stray continuation byte or a cut-off sequence leaves first at 0, which is
            // refused below.
            const auto* bytes = reinterpret_cast<const unsigned char*>(glyph.data());
            const size_t length = glyph.size();
            if (bytes[0] < 0x80)
                first = bytes[0];
            else if ((bytes[0] & 0xE0) == 0xC0 && length >= 2)
                first = ((bytes[0] & 0x1F) << 6) | (bytes[1] & 0x3F);
            else if ((bytes[0] & 0xF0) == 0xE0 && length >= 3)
                first = ((bytes[0] & 0x0F) << 12) | ((bytes[1] & 0x3F) << 6) | (bytes[2] & 0x3F);
            else if ((bytes[0] & 0xF8) == 0xF0 && length >= 4)
                first = ((bytes[0] & 0x07) << 18) | ((bytes[1] & 0x3F) << 12) | ((bytes[2] & 0x3F) << 6) | (bytes[3] & 0x3F);
        }
        if (first == 0 || !FontLibrary::HasGlyph(font, first)) {
            error = "the emoji font has no glyph for it";
            return nullptr;
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{ 255, 255, 255, 255 });
        if (!rendered) {
            error = std::string("emoji could not be rendered: ") + TTF_GetError();
            return nullptr;
        }
        // size= shrinks the glyph at creation with a proper filter, which looks far better than
        // letting the device scale a large bitmap down every frame.
        const float height = params.Number("size", 0.0f);
        if (height > 0.0f && std::lround(height) != rendered->h) {
            const int targetHeight = static_cast<int>(std::clamp(std::round(height), 1.0f, 1024.0f));
            // The width follows the height's ratio: a 100 x 120 glyph with size=48 shrinks by 0.4
            // to 40 x 48.
            const float shrink = static_cast<float>(targetHeight) / static_cast<float>(rendered->h);
            const int targetWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(rendered->w) * shrink)));
            SDL_Surface* resized = ImageOps::Resize(rendered, targetWidth, targetHeight);
            SDL_FreeSurface(rendered);
            rendered = resized;
        }
        if (!rendered) {
            error = "emoji could not be resized";
            return nullptr;
        }
        // gray= takes the colour out (a locked item); 1 is fully grey.
        if (const float gray = params.Number("gray", 0.0f); gray > 0.0f) {
            SDL_Surface* greyed = ImageOps::Desaturate(rendered, gray);
            SDL_FreeSurface(rendered);
            rendered = greyed;
            if (!rendered) {
                error = "emoji could not be greyed";
                return nullptr;
            }
        }
        // The glyph box keeps its size (every emoji stands in the same box), but the texture is only
        // the drawn part: the margins are a negative padding and cost nothing to draw.
        const glm::vec2 box{ static_cast<float>(rendered->w), static_cast<float>(rendered->h) };
        int inkX = 0, inkY = 0, inkWidth = rendered->w, inkHeight = rendered->h;
        glm::vec4 trim{ 0.0f };
        if (ImageOps::FindInkBounds(rendered, inkX, inkY, inkWidth, inkHeight) &&
            (inkWidth < rendered->w || inkHeight < rendered->h)) {
            SDL_Surface* cropped = ImageOps::Crop(rendered, inkX, inkY, inkWidth, inkHeight);
            // Uses the uncropped surface's size, so it must run before that surface is freed. In a
            // 100 x 100 box, ink of 60 x 50 at (10, 20) gives left -10, bottom -30, right -30, top
            // -20.
            trim = { -static_cast<float>(inkX), -static_cast<float>(rendered->h - inkY - inkHeight),
                     -static_cast<float>(rendered->w - inkX - inkWidth), -static_cast<float>(inkY) };
            SDL_FreeSurface(rendered);
            rendered = cropped;
        }
        auto texture = Texture::FromSurface(rendered, name);
        if (!texture) {
            error = "emoji could not be converted";
            return nullptr;
        }
        sprite = MakeSprite(name, std::move(texture));
        // Puts back the full glyph box, as MakeSprite took the cropped texture's size.
        sprite->size = box;
        sprite->padding = trim;
    } else if (body.starts_with(ShapePrefix)) {
        const std::string kind(body.substr(ShapePrefix.size()));
        PaintedShape painted = PaintShape(kind, params, error);
        if (!painted.paint) {
            if (error.empty())
                error = "the shape could not be made";
            return nullptr;
        }
        // Painted when first drawn: sizes and padding are all the start needs of most shapes.
        auto texture = Texture::FromPainter(painted.pixelSize.x, painted.pixelSize.y, name, std::move(painted.paint));
        if (!texture) {
            error = "the shape has no pixels";
            return nullptr;
        }
        texture->SetSmooth(painted.isSmooth);
        sprite = MakeSprite(name, std::move(texture));
        // The texture includes the padding: a 100 x 50 shape padded by 16 has 132 x 82 pixels, but
        // layout must see 100 x 50.
        sprite->size = painted.size;
        sprite->padding = painted.padding;
        sprite->border = painted.border;
    } else if (EndsWithPng(body)) {
        // Braces around body keep this a variable; with parentheses it would parse as a function
        // declaration.
        const std::filesystem::path relative(std::string{ body });
        if (!IsSafeRelativePath(relative)) {
            error = "a PNG must be a relative path inside the content folder";
            return nullptr;
        }
        const std::filesystem::path path = contentRoot / relative;
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (!loaded) {
            error = "cannot load " + path.string() + ": " + IMG_GetError();
            return nullptr;
        }
        if (!ApplyGray(loaded, params, error))
            return nullptr;
        auto texture = Texture::FromSurface(loaded, name);
        if (!texture) {
            error = "cannot convert " + path.string();
            return nullptr;
        }
        sprite = MakeSprite(name, std::move(texture));
    } else {
        error = "not an emoji:, shape: or .png name";
        return nullptr;
    }

    // Must come after the branches, since keys are marked used only as they are read.
    // "shape:circle?w=20" fails here because a circle reads d, not w.
    if (params.error.empty()) {
        for (const auto& [key, value] : params.values)
            if (!params.used.contains(key)) {
                params.error = "unknown parameter '" + key + "'";
                break;
            }
    }
    if (!params.error.empty()) {
        error = params.error;
        return nullptr;
    }
    // GetWorldSize divides by this value.
    if (pixelsPerUnit <= 0.0f) {
        error = "'ppu' must be positive";
        return nullptr;
    }
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

} // namespace Engine
