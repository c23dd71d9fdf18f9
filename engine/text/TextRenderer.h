#pragma once

#include "engine/render/DrawItem.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DrawList;
class Texture;

// The text of one label: parses its markup, lays it out and renders it into a texture, each only when
// something it depends on changed (text, settings, box width), so an unchanged label costs one quad
// a frame. The UI text component owns one and calls SetText / SetSettings / Draw / FindLinkAt.
//
// Placement: the text block is aligned inside the label's rectangle (local frame, y up) by the
// settings' horizontal and vertical alignment; text that does not fit runs over the rectangle.
// Colour: span colours (and the settings' colour) are baked into the texture; the tint given to Draw
// multiplies it, so fading a label costs nothing.
class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    void SetText(std::string_view text);
    const std::string& GetText() const { return text; }
    void SetSettings(const TextSettings& settings);
    const TextSettings& GetSettings() const { return settings; }
    // The width text wraps at (label units); zero or less: no wrapping.
    void SetWrapWidth(float width);

    // Laid out on demand, cached.
    const TextLayout& GetLayout();
    const RichTextDocument& GetDocument();
    // The laid-out block's size in label units (the label's preferred size).
    glm::vec2 GetPreferredSize();
    // The rendered block, made on demand; null for empty text.
    const std::shared_ptr<Texture>& GetTexture();

    // The block's rectangle inside a label rectangle (both local, y up).
    Rect GetBlockRect(const Rect& labelRect);
    // Wraps at the rectangle's width (when wrapping), aligns in it and adds one quad with the base
    // item's placement, sorting and clip, tinted by `tint`.
    void Draw(DrawList& list, const DrawItem& base, const Rect& labelRect, const Color& tint);
    // The link id under a point of the label's local frame (y up), or none. Lays out with the
    // rectangle's width like Draw, so it answers for what is shown.
    std::optional<std::string> FindLinkAt(const glm::vec2& localPoint, const Rect& labelRect);

private:
    void Invalidate(bool needsReparse);

    std::string text;
    TextSettings settings;
    float wrapWidth = 0.0f;
    RichTextDocument document;
    TextLayout layout;
    std::shared_ptr<Texture> texture;
    // Where the texture (trimmed to the drawn pixels) sits in the laid-out block, in texture pixels
    // from the block's top left.
    glm::vec2 textureOffset{ 0.0f };
    bool isParsed = false;
    bool isLaidOut = false;
    bool isRendered = false;
};

} // namespace Engine
