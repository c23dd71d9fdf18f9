#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TextRenderer;
struct TextSettings;

// A text in a UI rectangle, with the game's rich-text markup (colours, bold, sizes, links).
//   {"type": "Label", "text": "Tap <b>Play</b>!", "fontSize": 36, "color": "#3B2A20",
//    "alignment": "MiddleCenter", "font": "default", "wrapping": true, "richText": true}
// Sizes are canvas units; the text is rendered at the canvas' pixel scale so it stays sharp. Span
// colours are baked into the rendered text, while the label colour's alpha (and the tint) only
// multiply it, so fading a label does not render it again.
class Label : public Graphic {
public:
    static void Reflect(TypeBuilder<Label>& type);

    Label();
    ~Label() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    const std::string& GetFont() const { return font; }
    void SetFont(std::string_view face) { font = face; }
    float GetFontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }
    bool IsWrapping() const { return wrapping; }
    void SetWrapping(bool value) { wrapping = value; }
    bool IsRichText() const { return richText; }
    void SetRichText(bool value) { richText = value; }
    bool IsBold() const { return bold; }
    void SetBold(bool value) { bold = value; }
    bool IsItalic() const { return italic; }
    void SetItalic(bool value) { italic = value; }
    float GetLineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }

    // The settings the text is laid out with (the label's fields at the canvas' pixel scale).
    TextSettings GetTextSettings() const;
    // The laid-out text's size in canvas units, wrapped at the rectangle's width when wrapping.
    glm::vec2 GetPreferredSize();
    // The text without markup, as shown.
    std::string GetPlainText();

    // The link id under a screen point (pixels, origin top left, y down), or none: the point is
    // carried onto the label's plane through its canvas and tested against the laid-out text.
    std::optional<std::string> FindLinkAt(const glm::vec2& screenPoint);

    void PopulateDraws(DrawList& list, const DrawItem& base) override;

private:
    // Hands the current text and settings to the renderer, which re-lays out only on change.
    void SyncRenderer();

    std::string text;
    std::string font = "default";
    float fontSize = 32.0f;
    Alignment alignment = Alignment::UpperLeft;
    bool wrapping = true;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1.0f;

    std::unique_ptr<TextRenderer> renderer;
};

} // namespace Engine
