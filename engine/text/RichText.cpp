/*
 * Parses the game's text markup into spans of uniform style. Parse walks the text from one '<' to
 * the next and keeps a stack of open tags; ParseOpening validates an opening tag, and after each
 * accepted tag StyleOf recomputes the current style from the whole stack. Append adds text under
 * that style and joins it to the previous span when the styles match. Whatever is not accepted as
 * a tag goes through Append too, so no input makes parsing fail.
 */
#include "engine/text/RichText.h"

#include "engine/core/FloatText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

enum class TagKind { Bold,
                     Italic,
                     Color,
                     Size,
                     Link };

// The kind decides which other fields count: color for Color, size and isRelative for Size,
// linkIndex for Link. Bold and Italic use none of them.
struct OpenTag {
    TagKind kind;
    Color color;
    float size = 0.0f;
    bool isRelative = false;
    int linkIndex = -1;
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Only a matching pair is removed. A single quote character or two different ones stay part of the
// value, and an empty pair gives an empty value, which ParseOpening rejects.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<TagKind> KindOf(std::string_view name)
{
    const std::string lower = Lower(name);
    if (lower == "b") return TagKind::Bold;
    if (lower == "i") return TagKind::Italic;
    if (lower == "color") return TagKind::Color;
    if (lower == "size") return TagKind::Size;
    if (lower == "link") return TagKind::Link;
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text)
{
    return ParseFloat(text);
}

// Reads the tag between '<' and '>' into an open tag; false when it is not a valid opening tag.
bool ParseOpening(std::string_view body, OpenTag& tag, std::vector<std::string>& links)
{
    // The split is at the first '=', so "link=a=b" names the link "a=b". Without '=' the whole
    // body is the name. Spaces are not trimmed, so "color =red" is no tag.
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::optional<TagKind> kind = KindOf(name);
    if (!kind)
        return false;
    tag.kind = *kind;
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? Unquote(body.substr(equals + 1)) : std::string_view();
    switch (*kind) {
    case TagKind::Bold:
    case TagKind::Italic:
        return !hasValue;
    case TagKind::Color: {
        if (value.empty())
            return false;
        std::optional<Color> color = value.front() == '#' ? Color::FromHex(value) : RichTextParser::FindNamedColor(value);
        if (!color)
            return false;
        tag.color = *color;
        return true;
    }
    case TagKind::Size: {
        if (value.empty())
            return false;
        const bool isPercent = value.back() == '%';
        const std::optional<float> number = ParseNumber(isPercent ? value.substr(0, value.size() - 1) : value);
        // The limit applies to the number as written, before the division: "150%" becomes a scale
        // of 1.5, and the largest percentage gives a scale of 1000.
        if (!number || *number <= 0.0f || *number > 100000.0f)
            return false;
        tag.isRelative = isPercent;
        tag.size = isPercent ? *number / 100.0f : *number;
        return true;
    }
    case TagKind::Link:
        if (value.empty())
            return false;
        // The index is taken before the identifier is appended, so it points at the new entry. Two
        // links with the same identifier get separate entries, which keeps their spans apart.
        tag.linkIndex = static_cast<int>(links.size());
        links.emplace_back(value);
        return true;
    }
    return false;
}

// Tags apply from outermost to innermost, so an inner color, absolute size or link replaces an
// outer one, while relative sizes multiply. A size of 20 with 150% and then 50% inside gives size
// 20 and scale 1.0 * 1.5 * 0.5 = 0.75.
RichTextStyle StyleOf(const std::vector<OpenTag>& stack)
{
    RichTextStyle style;
    for (const OpenTag& tag : stack) {
        switch (tag.kind) {
        case TagKind::Bold: style.isBold = true; break;
        case TagKind::Italic: style.isItalic = true; break;
        case TagKind::Color: style.color = tag.color; break;
        case TagKind::Size:
            if (tag.isRelative) {
                style.sizeScale = style.sizeScale.value_or(1.0f) * tag.size;
            } else {
                style.size = tag.size;
                // An absolute size starts afresh: percentages from tags outside it no longer
                // count, those inside it still do.
                style.sizeScale.reset();
            }
            break;
        case TagKind::Link: style.linkIndex = tag.linkIndex; break;
        }
    }
    return style;
}

// Joining keeps stray characters from splitting the text: "a < b" arrives as "a ", "<" and " b"
// but ends up as one span. Empty text adds no span.
void Append(RichTextDocument& document, std::string_view text, const RichTextStyle& style)
{
    if (text.empty())
        return;
    if (!document.spans.empty() && document.spans.back().style == style)
        document.spans.back().text += text;
    else
        document.spans.push_back({ std::string(text), style });
}

} // namespace

std::string RichTextDocument::GetPlainText() const
{
    std::string plain;
    for (const RichTextSpan& span : spans)
        plain += span.text;
    return plain;
}

RichTextDocument RichTextParser::Plain(std::string_view text)
{
    RichTextDocument document;
    Append(document, text, {});
    return document;
}

RichTextDocument RichTextParser::Parse(std::string_view text)
{
    // Tags longer than this are taken for text: real markup is short, and it bounds the scan.
    constexpr size_t MaxTagLength = 256;
    RichTextDocument document;
    std::vector<OpenTag> stack;
    RichTextStyle style;
    size_t position = 0;
    while (position < text.size()) {
        const size_t open = text.find('<', position);
        if (open == std::string_view::npos) {
            Append(document, text.substr(position), style);
            break;
        }
        Append(document, text.substr(position, open - position), style);
        // The search stops at a second '<' as well, so in "<b <i>" the first '<' becomes text and
        // "<i>" is still read as a tag.
        const size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string_view::npos || text[close] == '<' || close - open > MaxTagLength) {
            // No end to this tag: the '<' is text.
            Append(document, "<", style);
            position = open + 1;
            continue;
        }
        const std::string_view body = text.substr(open + 1, close - open - 1);
        bool isTag = false;
        // A closing tag carries only a name; "/color=red" matches no kind and stays text.
        if (body.starts_with('/')) {
            if (const std::optional<TagKind> kind = KindOf(body.substr(1))) {
                for (size_t i = stack.size(); i-- > 0;)
                    if (stack[i].kind == *kind) {
                        // The match may lie below other open tags, which stay open: in
                        // "<b>x<i>y</b>z</i>" the z is italic but no longer bold.
                        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
                        isTag = true;
                        break;
                    }
            }
        } else {
            OpenTag tag{};
            // A rejected tag must leave no link behind, so the list goes back to its earlier
            // length.
            const size_t linkCount = document.links.size();
            if (ParseOpening(body, tag, document.links)) {
                stack.push_back(tag);
                isTag = true;
            } else {
                document.links.resize(linkCount);
            }
        }
        if (isTag) {
            // The text before the tag was already appended in the old style, so the change affects
            // only what follows.
            style = StyleOf(stack);
            position = close + 1;
        } else {
            Append(document, "<", style);
            // Only the '<' is consumed; the rest is scanned again as ordinary text, so "<x>" comes
            // out whole.
            position = open + 1;
        }
    }
    return document;
}

std::optional<Color> RichTextParser::FindNamedColor(std::string_view name)
{
    struct Named {
        const char* name;
        uint32_t rgb;
    };
    // Names must be in lower case here, because the lookup lowers the requested name before
    // comparing.
    static constexpr Named names[] = {
        { "black", 0x000000 },
        { "white", 0xFFFFFF },
        { "red", 0xFF0000 },
        { "green", 0x008000 },
        { "lime", 0x00FF00 },
        { "blue", 0x0000FF },
        { "yellow", 0xFFFF00 },
        { "orange", 0xFFA500 },
        { "purple", 0x800080 },
        { "magenta", 0xFF00FF },
        { "fuchsia", 0xFF00FF },
        { "cyan", 0x00FFFF },
        { "aqua", 0x00FFFF },
        { "grey", 0x808080 },
        { "gray", 0x808080 },
        { "silver", 0xC0C0C0 },
        { "maroon", 0x800000 },
        { "navy", 0x000080 },
        { "olive", 0x808000 },
        { "pink", 0xFFC0CB },
        { "darkblue", 0x00008B },
        { "lightblue", 0xADD8E6 },
        // The game's palette.
        { "amber", 0xFFB347 },
        { "cream", 0xFFF4E0 },
        { "teal", 0x2BB3A3 },
        { "brown", 0x3B2A20 },
        { "indigo", 0x1E2240 },
        { "dusk", 0x343A6B },
    };
    const std::string lower = Lower(name);
    // The casts keep the low byte of each shift: for orange, 0xFFA500, the shift by 16 gives 0xFF,
    // the shift by 8 gives 0xFFA5 cut to 0xA5, and the last byte is 0x00.
    for (const Named& entry : names)
        if (lower == entry.name)
            return Color::Rgb(static_cast<uint8_t>(entry.rgb >> 16), static_cast<uint8_t>(entry.rgb >> 8),
                              static_cast<uint8_t>(entry.rgb));
    return std::nullopt;
}

} // namespace Engine
