#pragma once

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One piece of a line in a single font and colour. Coordinates are texture pixels of the laid-out
// block (renderScale applied), origin top left, y down.
struct TextRun {
    std::string text;
    Color color;
    int pixelSize = 0; // font size in texture pixels
    bool isBold = false;
    bool isItalic = false;
    bool isEmoji = false; // drawn from the emoji font, scaled to the line
    int linkIndex = -1;
    Rect rect;             // the run's box: x, y (top) and advance width, line height
    float baseline = 0.0f; // y of the baseline
};

struct TextLine {
    float top = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
    float baseline = 0.0f;
    int firstRun = 0;
    int runCount = 0;
};

// The result of laying out a text for a width: lines of runs, and where each link is.
struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    std::vector<std::string> links;
    glm::vec2 size{ 0.0f };   // the block's size in texture pixels
    float renderScale = 1.0f; // texture pixels per label unit
    // Room around the block in the rendered texture, in texture pixels: italic and emoji glyphs may
    // reach past their advance.
    float padding = 0.0f;

    // The block's size in label units.
    glm::vec2 GetSize() const { return size / renderScale; }
    // The link under a point given in block pixels (origin top left of the block), or -1.
    int FindLinkAt(const glm::vec2& blockPixel) const;
};

// Breaks styled spans into lines that fit a width, measuring with the FontLibrary's fonts and the
// emoji font for code points the text font lacks or that are emoji.
class TextLayouter {
public:
    // maxWidth in label units; zero or less means no wrapping.
    static TextLayout Layout(const RichTextDocument& document, const TextSettings& settings, float maxWidth);
    // Layouts done since start (every call counts); tests check caching with it.
    static uint64_t GetLayoutCount();
};

} // namespace Engine
