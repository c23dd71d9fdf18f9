#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Engine {

enum class TextAlignH { Left,
                        Center,
                        Right };
enum class TextAlignV { Top,
                        Middle,
                        Bottom };

// How a label sets its text. Sizes are in label units (canvas pixels); renderScale is how many
// texture pixels one label unit gets (a canvas scaled up, a high-DPI display), so text is rendered
// at the size it appears and stays sharp.
struct TextSettings {
    std::string font = "default"; // a FontLibrary face; unknown names fall back to the default
    float fontSize = 32.0f;
    Color color = Color::White(); // for spans without their own colour
    bool isBold = false;
    bool isItalic = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool isWrapping = true; // wrap at the box width (words; a word wider than a line breaks)
    bool isRichText = true;
    float lineSpacing = 1.0f; // multiplies the line height
    float renderScale = 1.0f;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

} // namespace Engine
