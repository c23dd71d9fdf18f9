/*
 * Keeps text, parsed document, layout and texture as a chain in which each stage is built from the
 * one before on demand. The setters mark stages stale through Invalidate and the getters rebuild
 * them, so asking for the texture can trigger layout and parsing too. Drawing and link lookup both
 * settle the wrap width through GetBlockRect before they use the layout. Emoji glyphs come from a
 * cache shared by all renderers.
 */
#include "engine/text/TextRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace Engine {
namespace {

// Lets the emoji cache own SDL surfaces through unique_ptr, so clearing it frees them.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Emoji glyphs at the sizes texts use, shared by every label: a label that changes often (a counter,
// a typewriter) re-renders without shrinking the large emoji bitmap again each time.
SDL_Surface* FindEmoji(const std::string& cluster, int width, int height)
{
    constexpr size_t MaxEntries = 512;
    // The map owns the surfaces: callers must not free the result or keep it, since a later call
    // may clear the map.
    static std::map<std::tuple<std::string, int, int>, std::unique_ptr<SDL_Surface, SurfaceDeleter>> cache;
    const auto key = std::make_tuple(cluster, width, height);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second.get();
    TTF_Font* emojiFont = FontLibrary::Current().GetEmojiFont();
    SDL_Surface* glyph = emojiFont ? TTF_RenderUTF8_Blended(emojiFont, cluster.c_str(), SDL_Color{ 255, 255, 255, 255 }) : nullptr;
    if (!glyph)
        return nullptr;
    SDL_Surface* scaled = ImageOps::Resize(glyph, width, height);
    SDL_FreeSurface(glyph);
    if (!scaled)
        return nullptr;
    // Clearing comes before the insertion, so the surface returned here survives.
    if (cache.size() >= MaxEntries)
        cache.clear(); // rare: a text full of distinct emoji at many sizes; start over
    return cache.emplace(key, std::unique_ptr<SDL_Surface, SurfaceDeleter>(scaled)).first->second.get();
}

} // namespace

TextRenderer::TextRenderer() = default;
TextRenderer::~TextRenderer() = default;

// A stale stage makes those after it stale, so layout and texture are dropped on each call, the
// document only when its input changed.
void TextRenderer::Invalidate(bool needsReparse)
{
    if (needsReparse)
        isParsed = false;
    isLaidOut = false;
    isRendered = false;
}

void TextRenderer::SetText(std::string_view newText)
{
    if (newText == text)
        return;
    text = std::string(newText);
    Invalidate(true);
}

void TextRenderer::SetSettings(const TextSettings& newSettings)
{
    if (newSettings == settings)
        return;
    // Compared before the assignment overwrites the old value; of the settings, GetDocument reads
    // this switch alone.
    const bool needsReparse = newSettings.isRichText != settings.isRichText;
    settings = newSettings;
    Invalidate(needsReparse);
}

void TextRenderer::SetWrapWidth(float width)
{
    if (width == wrapWidth)
        return;
    // Stored even when wrapping is off, so the width is at hand once the settings turn it on.
    wrapWidth = width;
    // Without wrapping the width changes nothing.
    if (settings.isWrapping)
        Invalidate(false);
}

const RichTextDocument& TextRenderer::GetDocument()
{
    if (!isParsed) {
        document = settings.isRichText ? RichTextParser::Parse(text) : RichTextParser::Plain(text);
        isParsed = true;
    }
    return document;
}

const TextLayout& TextRenderer::GetLayout()
{
    if (!isLaidOut) {
        layout = TextLayouter::Layout(GetDocument(), settings, settings.isWrapping ? wrapWidth : 0.0f);
        isLaidOut = true;
    }
    return layout;
}

glm::vec2 TextRenderer::GetPreferredSize() { return GetLayout().GetSize(); }

const std::shared_ptr<Texture>& TextRenderer::GetTexture()
{
    if (isRendered)
        return texture;
    // Set before the work, so a text that yields no texture is not tried again each frame, but
    // after the next change.
    isRendered = true;
    texture.reset();
    const TextLayout& laidOut = GetLayout();
    if (laidOut.runs.empty() || laidOut.size.x <= 0.0f || laidOut.size.y <= 0.0f)
        return texture;
    const int pad = static_cast<int>(laidOut.padding);
    // A block of 200.4 by 50 pixels with padding 11 gets 201 + 22 = 223 by 72 pixels. The padding
    // is then added to each position drawn.
    SDL_Surface* target = ImageOps::CreateRgba(static_cast<int>(std::ceil(laidOut.size.x)) + 2 * pad,
                                               static_cast<int>(std::ceil(laidOut.size.y)) + 2 * pad);
    if (!target)
        return texture;
    FontLibrary& fonts = FontLibrary::Current();
    for (const TextRun& run : laidOut.runs) {
        if (run.isEmoji) {
            SDL_Surface* glyph = FindEmoji(run.text, std::max(1, static_cast<int>(std::lround(run.rect.width))),
                                           std::max(1, static_cast<int>(std::lround(run.rect.height))));
            // Emoji keep their own colours; only the run's alpha applies.
            if (glyph)
                ImageOps::BlendOver(target, glyph, static_cast<int>(run.rect.x) + pad, static_cast<int>(run.rect.y) + pad,
                                    Color::White().WithAlpha(run.color.a));
            continue;
        }
        TTF_Font* font = fonts.GetFont(settings.font, run.pixelSize, run.isBold, run.isItalic);
        if (!font || run.text.empty())
            continue;
        // Rendered opaque, since the blend below applies the run's alpha; passing it here too
        // would apply it twice.
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{ run.color.R8(), run.color.G8(), run.color.B8(), 255 });
        if (!rendered)
            continue;
        // SDL_ttf puts the baseline one ascent below the surface's top, so runs of different sizes
        // line up: baseline 32 and ascent 30 give y = 2.
        const int y = static_cast<int>(std::lround(run.baseline)) - TTF_FontAscent(font);
        ImageOps::BlendOver(target, rendered, static_cast<int>(std::lround(run.rect.x)) + pad, y + pad,
                            Color::White().WithAlpha(run.color.a));
        SDL_FreeSurface(rendered);
    }
    // Only the drawn pixels are kept: the padding and the space around short lines would otherwise
    // be blended, transparent, every frame.
    int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
    if (!ImageOps::FindInkBounds(target, inkX, inkY, inkWidth, inkHeight)) {
        SDL_FreeSurface(target);
        return texture;
    }
    if (inkWidth < target->w || inkHeight < target->h) {
        SDL_Surface* cropped = ImageOps::Crop(target, inkX, inkY, inkWidth, inkHeight);
        SDL_FreeSurface(target);
        target = cropped;
    }
    // Relative to the block, not the padded surface: ink found at 9 with padding 11 gives -2, a
    // glyph reaching past the block's left edge.
    textureOffset = { static_cast<float>(inkX - pad), static_cast<float>(inkY - pad) };
    texture = Texture::FromSurface(target, "text");
    return texture;
}

Rect TextRenderer::GetBlockRect(const Rect& labelRect)
{
    // Must precede GetLayout, as a new width makes the layout stale.
    if (settings.isWrapping)
        SetWrapWidth(labelRect.width);
    const glm::vec2 size = GetLayout().GetSize();
    float x = labelRect.x;
    if (settings.alignH == TextAlignH::Center)
        x = labelRect.x + (labelRect.width - size.x) * 0.5f;
    else if (settings.alignH == TextAlignH::Right)
        x = labelRect.XMax() - size.x;
    // With y up, top alignment starts from the upper edge: a label from 0 to 100 and a block 30
    // high give y = 70, or 35 in the middle.
    float y = labelRect.YMax() - size.y;
    if (settings.alignV == TextAlignV::Middle)
        y = labelRect.y + (labelRect.height - size.y) * 0.5f;
    else if (settings.alignV == TextAlignV::Bottom)
        y = labelRect.y;
    return { x, y, size.x, size.y };
}

void TextRenderer::Draw(DrawList& list, const DrawItem& base, const Rect& labelRect, const Color& tint)
{
    // Comes first, since it may change the wrap width and with it the texture. It also leaves the
    // layout fresh, so the member can be read directly below.
    const Rect block = GetBlockRect(labelRect);
    const std::shared_ptr<Texture>& rendered = GetTexture();
    if (!rendered || tint.a <= 0.0f)
        return;
    // The texture has whole pixels; its quad is as large as they are, so glyphs are not stretched.
    const float scale = layout.renderScale;
    DrawItem item = base;
    item.texture = rendered.get();
    const float width = static_cast<float>(rendered->GetWidth()) / scale;
    const float height = static_cast<float>(rendered->GetHeight()) / scale;
    // The offset runs down while the local frame runs up. With the block's top at 100, offset 4,
    // scale 2 and a texture 40 pixels high, the quad spans 78 to 98.
    const float top = block.YMax() - textureOffset.y / scale;
    item.rect = { block.x + textureOffset.x / scale, top - height, width, height };
    item.uv = { 0.0f, 0.0f, 1.0f, 1.0f };
    item.color = tint;
    list.Add(item);
}

std::optional<std::string> TextRenderer::FindLinkAt(const glm::vec2& localPoint, const Rect& labelRect)
{
    const Rect block = GetBlockRect(labelRect);
    const TextLayout& laidOut = GetLayout();
    // Undoes the placement: for a block with left edge 10, top 100 and scale 2, the point (25, 90)
    // becomes (30, 20).
    const glm::vec2 blockPixel{ (localPoint.x - block.x) * laidOut.renderScale, (block.YMax() - localPoint.y) * laidOut.renderScale };
    const int index = laidOut.FindLinkAt(blockPixel);
    if (index < 0 || index >= static_cast<int>(laidOut.links.size()))
        return std::nullopt;
    return laidOut.links[static_cast<size_t>(index)];
}

} // namespace Engine
