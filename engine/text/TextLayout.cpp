/*
 * Turns styled spans into positioned lines and runs, measured in texture pixels. Each layout uses
 * one Builder whose steps must run in order: Split cuts the spans into measured chunks (words,
 * spaces, newlines, emoji), Break hands them out to lines, and Finish aligns the lines and merges
 * chunks into runs. The steps share the chunk list, the line list and the pen position x, which
 * are not reset, so a Builder serves one text. Link lookup works later on the finished result
 * alone.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

std::atomic<uint64_t> layoutCount{ 0 };

// The emoji font's single strike: 136 x 128 pixels per glyph, the baseline 101 pixels down.
constexpr float EmojiAspect = 136.0f / 128.0f;
// Share of the glyph box above the baseline: a box 64 pixels high rises 50.5 pixels above it.
constexpr float EmojiAscent = 101.0f / 128.0f;

// offset and length count bytes in the source string, so a range of code points can be cut out of
// it without encoding again.
struct CodePoint {
    char32_t value;
    size_t offset;
    size_t length;
};

// Bad input does not stop decoding: a byte that cannot start a sequence, or a sequence that is cut
// off or has a wrong continuation byte, becomes U+FFFD with a length of one byte, and decoding
// resumes at the next byte. The entries therefore cover the text without gaps.
std::vector<CodePoint> DecodeUtf8(std::string_view text)
{
    std::vector<CodePoint> result;
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        char32_t value = 0xFFFD;
        if (byte < 0x80) {
            value = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
        }
        if (length > 1) {
            if (i + length > text.size()) {
                length = 1;
            } else {
                // The lead byte keeps its low 5, 4 or 3 bits for lengths 2, 3 and 4. For E2 82 AC
                // the value goes from 2 to 0x82 to 0x20AC.
                value = byte & (0x7F >> length);
                bool isValid = true;
                for (size_t k = 1; k < length; ++k) {
                    const auto next = static_cast<unsigned char>(text[i + k]);
                    if ((next & 0xC0) != 0x80) {
                        isValid = false;
                        break;
                    }
                    value = (value << 6) | (next & 0x3F);
                }
                if (!isValid) {
                    length = 1;
                    value = 0xFFFD;
                }
            }
        } else if (byte >= 0x80) {
            value = 0xFFFD;
        }
        result.push_back({ value, i, length });
        i += length;
    }
    return result;
}

bool IsPictograph(char32_t c) { return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x1F1E6 && c <= 0x1F1FF); }

// Symbols that have both a text and an emoji form; they take the emoji form when asked (U+FE0F) or
// when the text font has no glyph for them.
bool IsDualSymbol(char32_t c)
{
    return (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2300 && c <= 0x23FF) || (c >= 0x25A0 && c <= 0x27BF) ||
           (c >= 0x2900 && c <= 0x297F) || (c >= 0x2B00 && c <= 0x2BFF) || c == 0x00A9 || c == 0x00AE ||
           c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 || c == 0x24C2 || c == 0x3030 ||
           c == 0x303D || c == 0x3297 || c == 0x3299;
}

// Code points that extend the emoji before them: the emoji form selector, the keycap frame, skin
// tones and tag characters. Split keeps them in that emoji's cluster.
bool IsEmojiModifier(char32_t c)
{
    return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

bool IsKeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

enum class ChunkKind { Text,
                       Space,
                       Newline,
                       Emoji };

// Chunks with equal keys may be drawn together. The link index takes part, so two links that look
// the same stay separate runs with their own hit boxes.
struct StyleKey {
    int pixelSize;
    bool isBold;
    bool isItalic;
    Color color;
    int linkIndex;
    friend bool operator==(const StyleKey&, const StyleKey&) = default;
};

struct Chunk {
    ChunkKind kind;
    std::string text;
    StyleKey style;
    float width = 0.0f;
};

struct Placed {
    Chunk chunk;
    // Distance from the line's left edge before alignment; Finish adds the alignment offset.
    float x;
};

class Builder {
public:
    // A maxPixels of zero stands for no wrapping, and Break tests for it before comparing widths.
    // A render scale of zero or less falls back to 1.
    Builder(const TextSettings& settings, float maxWidth)
        : settings(settings), scale(settings.renderScale > 0.0f ? settings.renderScale : 1.0f),
          maxPixels(settings.isWrapping && maxWidth > 0.0f ? maxWidth * scale : 0.0f)
    {
    }

    TTF_Font* FontOf(const StyleKey& style)
    {
        return FontLibrary::Current().GetFont(settings.font, style.pixelSize, style.isBold, style.isItalic);
    }

    // A missing font, empty text or a failed measurement counts as zero width, so layout goes on.
    float TextWidth(const StyleKey& style, const std::string& text)
    {
        TTF_Font* font = FontOf(style);
        int width = 0, height = 0;
        if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
            return 0.0f;
        return static_cast<float>(width);
    }

    // Emoji take their height from the text font of their style, so they grow with the text around
    // them; without a font it is estimated from the pixel size.
    float EmojiHeight(const StyleKey& style)
    {
        TTF_Font* font = FontOf(style);
        return font ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(style.pixelSize) * 1.17f;
    }

    void Split(const RichTextDocument& document)
    {
        TTF_Font* emojiFont = FontLibrary::Current().GetEmojiFont();
        for (const RichTextSpan& span : document.spans) {
            // A span's own size replaces the settings' size, then its factor applies. Font size
            // 20, factor 1.5 and render scale 2 give 60 pixels.
            const float size = span.style.size.value_or(settings.fontSize) * span.style.sizeScale.value_or(1.0f);
            const StyleKey style{ std::max(1, static_cast<int>(std::lround(size * scale))),
                                  settings.isBold || span.style.isBold, settings.isItalic || span.style.isItalic,
                                  span.style.color.value_or(settings.color), span.style.linkIndex };
            TTF_Font* textFont = FontOf(style);
            const std::vector<CodePoint> points = DecodeUtf8(span.text);
            for (size_t i = 0; i < points.size();) {
                const char32_t c = points[i].value;
                const bool nextIsEmojiForm = i + 1 < points.size() && points[i + 1].value == 0xFE0F;
                // A keycap needs all three code points, such as 1, U+FE0F, U+20E3; a digit alone
                // stays text.
                const bool isKeycap = IsKeycapBase(c) && nextIsEmojiForm && i + 2 < points.size() && points[i + 2].value == 0x20E3;
                bool isEmoji = IsPictograph(c) || isKeycap;
                if (!isEmoji && IsDualSymbol(c))
                    isEmoji = nextIsEmojiForm || (!FontLibrary::HasGlyph(textFont, c) && FontLibrary::HasGlyph(emojiFont, c));
                // Fallback for other characters outside ASCII that the text font lacks. Modifiers,
                // joiners and the replacement character are excluded, or a stray one could start
                // an emoji of its own.
                if (!isEmoji && c > 0x7F && c != 0xFFFD && !IsEmojiModifier(c) && c != 0x200D &&
                    !FontLibrary::HasGlyph(textFont, c) && FontLibrary::HasGlyph(emojiFont, c))
                    isEmoji = true;
                if (isEmoji && emojiFont) {
                    // One cluster: modifiers, joiners and the joined code points, or a flag's pair.
                    size_t end = i + 1;
                    // A flag takes two regional indicators, so four in a row become two flags.
                    if (c >= 0x1F1E6 && c <= 0x1F1FF && end < points.size() && points[end].value >= 0x1F1E6 &&
                        points[end].value <= 0x1F1FF)
                        ++end;
                    while (end < points.size()) {
                        if (IsEmojiModifier(points[end].value)) {
                            ++end;
                        } else if (points[end].value == 0x200D && end + 1 < points.size()) {
                            // The joiner and the code point after it are taken together. A joiner
                            // that ends the span stops the loop and is skipped as invisible later.
                            end += 2;
                        } else {
                            break;
                        }
                    }
                    const size_t from = points[i].offset;
                    // The cluster ends where the next code point starts. A thumbs-up with a skin
                    // tone at offset 3, 4 bytes each, is cut from 3 to 11.
                    const size_t to = end < points.size() ? points[end].offset : span.text.size();
                    Chunk chunk{ ChunkKind::Emoji, span.text.substr(from, to - from), style };
                    chunk.width = std::round(EmojiHeight(style) * EmojiAspect);
                    chunks.push_back(std::move(chunk));
                    i = end;
                    continue;
                }
                ChunkKind kind = ChunkKind::Text;
                if (c == '\n')
                    kind = ChunkKind::Newline;
                else if (c == ' ' || c == '\t')
                    kind = ChunkKind::Space;
                if (c == '\r' || c == 0xFE0F || c == 0x200D) { // invisible in text
                    ++i;
                    continue;
                }
                const std::string_view piece = c == '\t' ? std::string_view(" ")
                                                         : std::string_view(span.text).substr(points[i].offset, points[i].length);
                // Pieces of equal kind and style join even across spans, so they are measured
                // whole, kerning included. Newlines stay apart, so two in a row leave an empty
                // line.
                if (kind != ChunkKind::Newline && !chunks.empty() && chunks.back().kind == kind && chunks.back().style == style)
                    chunks.back().text += piece;
                else
                    chunks.push_back({ kind, std::string(piece), style });
                ++i;
            }
        }
        for (Chunk& chunk : chunks)
            if (chunk.kind == ChunkKind::Text || chunk.kind == ChunkKind::Space)
                chunk.width = TextWidth(chunk.style, chunk.text);
    }

    // Places the chunks on lines, breaking at spaces, and inside words only when a word alone is wider
    // than a line.
    void Break()
    {
        // Place and LineContentWidth use lines.back(), so a line must exist from the start; empty
        // text thus also yields one line.
        lines.emplace_back();
        size_t i = 0;
        while (i < chunks.size()) {
            const Chunk& chunk = chunks[i];
            if (chunk.kind == ChunkKind::Newline) {
                // Both the line that ends and the one that starts note the newline's style, which
                // gives them a height if they stay empty.
                lines.back().lastStyle = chunk.style;
                NewLine(false);
                lines.back().lastStyle = chunk.style;
                ++i;
                continue;
            }
            if (chunk.kind == ChunkKind::Space) {
                // A space may run past the width without a wrap. Its advance still counts against
                // the next word, and Finish strips it if it ends up trailing.
                Place(chunk);
                ++i;
                continue;
            }
            // A word: text and emoji chunks up to the next space or newline.
            size_t end = i;
            // The word is summed across style changes, so one with a bold half is not broken at
            // the change.
            float width = 0.0f;
            while (end < chunks.size() && (chunks[end].kind == ChunkKind::Text || chunks[end].kind == ChunkKind::Emoji))
                width += chunks[end++].width;
            // With a limit of 100, x at 70 and a word of 40, the sum is 110 and the word moves
            // down. A line holding nothing but spaces does not wrap here, as that would leave it
            // blank.
            if (maxPixels > 0.0f && LineContentWidth() > 0.0f && x + width > maxPixels)
                NewLine();
            for (size_t k = i; k < end; ++k) {
                Chunk piece = chunks[k];
                while (maxPixels > 0.0f && x + piece.width > maxPixels && piece.kind == ChunkKind::Text) {
                    // Only a word wider than a whole line gets here: break it where the line ends.
                    TTF_Font* font = FontOf(piece.style);
                    int extent = 0, count = 0;
                    const int room = static_cast<int>(std::max(0.0f, maxPixels - x));
                    if (!font || TTF_MeasureUTF8(font, piece.text.c_str(), room, &extent, &count) != 0)
                        break;
                    const std::vector<CodePoint> points = DecodeUtf8(piece.text);
                    // No character fits beside what is already there, so the piece is tried again
                    // on an empty line.
                    if (count <= 0 && LineContentWidth() > 0.0f) {
                        NewLine();
                        continue;
                    }
                    // At least one character is taken even if it is too wide, so each cut shortens
                    // the piece and the loop ends.
                    count = std::clamp(count, 1, static_cast<int>(points.size()));
                    if (count >= static_cast<int>(points.size()))
                        break;
                    // Turns the count of characters into a byte position, so no multi-byte
                    // character is split.
                    const size_t cut = points[static_cast<size_t>(count)].offset;
                    Chunk head = piece;
                    head.text = piece.text.substr(0, cut);
                    head.width = TextWidth(head.style, head.text);
                    Place(head);
                    NewLine();
                    piece.text = piece.text.substr(cut);
                    // The loop tests the rest against the new line, so its width must be fresh: a
                    // word of 250 pixels in lines of 100 comes out as roughly 100, 100 and 50.
                    piece.width = TextWidth(piece.style, piece.text);
                }
                // An emoji cannot be cut, so inside an overlong word it moves down whole, unless
                // nothing but spaces stands before it on the line.
                if (maxPixels > 0.0f && piece.kind == ChunkKind::Emoji && LineContentWidth() > 0.0f && x + piece.width > maxPixels)
                    NewLine();
                Place(piece);
            }
            i = end;
        }
    }

    // Needs two passes over the lines: aligning one takes the width of the widest, which is known
    // after all are measured.
    TextLayout Finish(const std::vector<std::string>& links)
    {
        TextLayout layout;
        layout.links = links;
        layout.renderScale = scale;
        float top = 0.0f;
        float blockWidth = 0.0f;
        int largestPixelSize = std::max(1, static_cast<int>(std::lround(settings.fontSize * scale)));
        for (LineBuild& line : lines) {
            // Trailing spaces take no room at the end of a line.
            while (!line.placed.empty() && line.placed.back().chunk.kind == ChunkKind::Space)
                line.placed.pop_back();
            line.width = MeasureLine(line);
            blockWidth = std::max(blockWidth, line.width);
        }
        // Built before the loop below raises largestPixelSize, so it holds the settings' own size.
        // It gives a height to empty lines that no newline gave a style, such as the single line
        // of an empty text.
        const StyleKey baseStyle{ largestPixelSize, settings.isBold, settings.isItalic, settings.color, -1 };
        for (LineBuild& line : lines) {
            float ascent = 0.0f, descent = 0.0f, skip = 0.0f;
            // Each maximum is taken on its own, so the largest ascent and the largest descent may
            // come from different fonts sharing the baseline. SDL_ttf reports descent as negative,
            // hence the sign change.
            const auto measure = [&](const StyleKey& style) {
                if (TTF_Font* font = FontOf(style)) {
                    ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(font)));
                    descent = std::max(descent, static_cast<float>(-TTF_FontDescent(font)));
                    skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(font)));
                }
            };
            if (line.placed.empty())
                measure(line.lastStyle ? *line.lastStyle : baseStyle);
            for (const Placed& placed : line.placed) {
                measure(placed.chunk.style);
                largestPixelSize = std::max(largestPixelSize, placed.chunk.style.pixelSize);
            }
            // Keeps the gap used for the baseline from turning negative when a font's line skip is
            // less than its ascent plus descent.
            skip = std::max(skip, ascent + descent);
            const float height = std::round(skip * settings.lineSpacing);
            // Half the font's line gap goes above the text. Ascent 30, descent 8 and skip 42 put
            // the baseline 32 below the top; line spacing 1.5 makes the height 63 and adds its
            // extra room beneath.
            const float baseline = top + std::round(ascent + (skip - ascent - descent) * 0.5f);
            float offset = 0.0f;
            if (settings.alignH == TextAlignH::Center)
                offset = std::round((blockWidth - line.width) * 0.5f);
            else if (settings.alignH == TextAlignH::Right)
                offset = blockWidth - line.width;

            TextLine result;
            result.top = top;
            result.height = height;
            result.width = line.width;
            result.baseline = baseline;
            result.firstRun = static_cast<int>(layout.runs.size());
            for (const Placed& placed : line.placed) {
                const Chunk& chunk = placed.chunk;
                const bool isEmoji = chunk.kind == ChunkKind::Emoji;
                // Neighbours of one style merge into one run (one render call, kerning kept).
                if (!isEmoji && !layout.runs.empty() && result.runCount > 0) {
                    // The run count tested above restarts with each line, so a chunk cannot join a
                    // run of the previous line.
                    TextRun& last = layout.runs.back();
                    if (!last.isEmoji && last.pixelSize == chunk.style.pixelSize && last.isBold == chunk.style.isBold &&
                        last.isItalic == chunk.style.isItalic && last.color == chunk.style.color &&
                        last.linkIndex == chunk.style.linkIndex) {
                        last.text += chunk.text;
                        // A run is drawn in one piece, so it is as wide as its whole text, which can
                        // differ from the sum of its words (hinting and kerning across spaces).
                        last.rect.width = std::max(offset + placed.x + chunk.width - last.rect.x,
                                                   TextWidth(chunk.style, last.text));
                        continue;
                    }
                }
                TextRun run;
                run.text = chunk.text;
                run.color = chunk.style.color;
                run.pixelSize = chunk.style.pixelSize;
                run.isBold = chunk.style.isBold;
                run.isItalic = chunk.style.isItalic;
                run.isEmoji = isEmoji;
                run.linkIndex = chunk.style.linkIndex;
                run.rect = { offset + placed.x, top, chunk.width, height };
                run.baseline = baseline;
                if (isEmoji) {
                    // The glyph box stands on the baseline like a letter.
                    const float emojiHeight = EmojiHeight(chunk.style);
                    // A baseline of 60 and a height of 64 give round(60 - 50.5) = 10 for the top.
                    run.rect.y = std::round(baseline - emojiHeight * EmojiAscent);
                    run.rect.height = emojiHeight;
                }
                layout.runs.push_back(std::move(run));
                ++result.runCount;
            }
            layout.lines.push_back(result);
            top += height;
        }
        layout.size = { blockWidth, top };
        // Grows with the largest font in use: 40 pixels give 10 + 1 = 11. The value is whole, so
        // the renderer can make it an integer without loss.
        layout.padding = std::ceil(static_cast<float>(largestPixelSize) * 0.25f) + 1.0f;
        return layout;
    }

private:
    struct LineBuild {
        std::vector<Placed> placed;
        float width = 0.0f;
        std::optional<StyleKey> lastStyle;
    };

    // The width a line takes when drawn: neighbouring chunks of one style are drawn as one run, whose
    // whole text can be a little wider than its words measured one by one.
    float MeasureLine(const LineBuild& line)
    {
        // The grouping here must match the merging in Finish, or a run could be wider than the
        // line and block that hold it.
        float width = 0.0f;
        size_t i = 0;
        while (i < line.placed.size()) {
            const Placed& first = line.placed[i];
            std::string text = first.chunk.text;
            float end = first.x + first.chunk.width;
            size_t j = i + 1;
            if (first.chunk.kind != ChunkKind::Emoji)
                while (j < line.placed.size() && line.placed[j].chunk.kind != ChunkKind::Emoji &&
                       line.placed[j].chunk.style == first.chunk.style) {
                    text += line.placed[j].chunk.text;
                    end = line.placed[j].x + line.placed[j].chunk.width;
                    ++j;
                }
            if (first.chunk.kind != ChunkKind::Emoji && j > i + 1)
                end = std::max(end, first.x + TextWidth(first.chunk.style, text));
            width = std::max(width, end);
            i = j;
        }
        return width;
    }

    // Zero while the line holds nothing but spaces, otherwise the pen position, trailing spaces
    // included.
    float LineContentWidth() const
    {
        for (const Placed& placed : lines.back().placed)
            if (placed.chunk.kind != ChunkKind::Space)
                return x;
        return 0.0f;
    }

    // Puts a copy of the chunk at the pen position and moves the pen on. The width is not checked;
    // that is up to Break.
    void Place(const Chunk& chunk)
    {
        // Spaces at the start of a wrapped line are dropped; at the start of the text they stay.
        if (chunk.kind == ChunkKind::Space && lines.back().placed.empty() && lines.size() > 1 && isWrappedLine)
            return;
        lines.back().placed.push_back({ chunk, x });
        x += chunk.width;
    }

    // isWrap tells a wrap from a newline in the text: Place drops leading spaces after the first
    // and keeps them after the second.
    void NewLine(bool isWrap = true)
    {
        lines.emplace_back();
        x = 0.0f;
        isWrappedLine = isWrap;
    }

    // Held by reference, so the caller's settings must outlive the Builder.
    const TextSettings& settings;
    // Declared before maxPixels, whose initialiser uses it.
    float scale;
    float maxPixels;
    std::vector<Chunk> chunks;
    std::vector<LineBuild> lines;
    float x = 0.0f;
    bool isWrappedLine = false;
};

} // namespace

int TextLayout::FindLinkAt(const glm::vec2& blockPixel) const
{
    for (const TextRun& run : runs)
        if (run.linkIndex >= 0) {
            // A link is hit over the whole height of its line, not just the glyph box.
            Rect area = run.rect;
            // Finish copies one baseline value into a line and its runs, so the exact comparison
            // of floats finds the line.
            for (const TextLine& line : lines)
                if (run.baseline == line.baseline) {
                    area.y = line.top;
                    area.height = line.height;
                    break;
                }
            if (area.Contains(blockPixel))
                return run.linkIndex;
        }
    return -1;
}

TextLayout TextLayouter::Layout(const RichTextDocument& document, const TextSettings& settings, float maxWidth)
{
    ++layoutCount;
    Builder builder(settings, maxWidth);
    builder.Split(document);
    builder.Break();
    return builder.Finish(document.links);
}

uint64_t TextLayouter::GetLayoutCount() { return layoutCount; }

} // namespace Engine
