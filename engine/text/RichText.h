#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The style a stretch of rich text carries on top of the label's own settings.
struct RichTextStyle {
    std::optional<Color> color;
    bool isBold = false;
    bool isItalic = false;
    std::optional<float> size;      // absolute font size in label units
    std::optional<float> sizeScale; // relative size (<size=150%>)
    int linkIndex = -1;             // index into RichTextDocument::links, -1 = no link

    friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

struct RichTextSpan {
    std::string text;
    RichTextStyle style;

    friend bool operator==(const RichTextSpan&, const RichTextSpan&) = default;
};

// Text split into spans of one style each, in reading order, with the link identifiers it names.
struct RichTextDocument {
    std::vector<RichTextSpan> spans;
    std::vector<std::string> links;

    // The text without markup.
    std::string GetPlainText() const;
};

// The markup the game's texts use:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=name> ... </color>
//   <b> ... </b>   <i> ... </i>   <size=N> <size=N%> ... </size>   <link=ID> <link="ID"> ... </link>
// Tags nest; a closing tag closes the innermost open tag of its kind. A tag that is not one of
// these, has a bad value, closes nothing or lacks its '>' is kept as plain text, so a stray '<' in a
// sentence shows as written. Tags left open run to the end of the text.
// Colour names: the CSS basics (red, green, blue, yellow, orange, purple, white, black, grey, ...)
// and the game's palette (amber, cream, teal, brown, indigo).
class RichTextParser {
public:
    static RichTextDocument Parse(std::string_view text);
    // The whole text as one span, markup included (labels with rich text switched off).
    static RichTextDocument Plain(std::string_view text);
    static std::optional<Color> FindNamedColor(std::string_view name);
};

} // namespace Engine
