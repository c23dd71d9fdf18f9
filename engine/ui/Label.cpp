/*
 * Turns a label's fields into laid-out text and queues it for drawing. Measuring, reading the
 * plain text, finding links and drawing each push the current fields, canvas scale and rectangle
 * width into one shared renderer first. Setters can therefore just store values, and all four work
 * from the same layout.
 */
#include "engine/ui/Label.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/render/DrawItem.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Text is rendered again whenever its scale changes; steps of an eighth keep a canvas whose scale
// drifts by rounding noise from re-rendering every frame.
float QuantiseRenderScale(float scale)
{
    // A scale of 1.3 becomes 10.4, rounds to 10 and yields 1.25; the floor keeps a zero or tiny
    // scale from reaching the renderer.
    return std::max(0.25f, std::round(scale * 8.0f) / 8.0f);
}

} // namespace

void Label::Reflect(TypeBuilder<Label>& type)
{
    type.Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("alignment", &Label::alignment)
        .Field("wrapping", &Label::wrapping)
        .Field("richText", &Label::richText)
        .Field("bold", &Label::bold)
        .Field("italic", &Label::italic)
        .Field("lineSpacing", &Label::lineSpacing);
}

Label::Label() : renderer(std::make_unique<TextRenderer>()) {}

// Defined here because destroying the unique_ptr needs the complete TextRenderer, which the header
// only forward-declares.
Label::~Label() = default;

TextSettings Label::GetTextSettings() const
{
    TextSettings settings;
    settings.font = font;
    settings.fontSize = fontSize;
    // Only the colour's hue is baked into the rendered text; its alpha is applied as a tint.
    settings.color = GetColor().WithAlpha(1.0f);
    settings.isBold = bold;
    settings.isItalic = italic;
    const glm::vec2 fraction = AlignmentFraction(alignment);
    // Fractions are sorted into thirds by thresholds rather than compared for equality; y grows
    // upwards, so a value above 0.75 is the top.
    settings.alignH = fraction.x < 0.25f ? TextAlignH::Left : fraction.x > 0.75f ? TextAlignH::Right
                                                                                 : TextAlignH::Center;
    settings.alignV = fraction.y > 0.75f ? TextAlignV::Top : fraction.y < 0.25f ? TextAlignV::Bottom
                                                                                : TextAlignV::Middle;
    settings.isWrapping = wrapping;
    settings.isRichText = richText;
    settings.lineSpacing = lineSpacing;
    const Canvas* canvas = FindCanvas();
    settings.renderScale = QuantiseRenderScale(canvas ? canvas->GetPixelsPerUnit() : 1.0f);
    return settings;
}

void Label::SyncRenderer()
{
    renderer->SetSettings(GetTextSettings());
    renderer->SetText(text);
    const RectTransform* rect = FindRectTransform();
    // Width 0 is passed when wrapping is off, and also when there is no rectangle to wrap in.
    renderer->SetWrapWidth(wrapping && rect ? rect->GetRect().width : 0.0f);
}

glm::vec2 Label::GetPreferredSize()
{
    SyncRenderer();
    return renderer->GetPreferredSize();
}

std::string Label::GetPlainText()
{
    SyncRenderer();
    return renderer->GetDocument().GetPlainText();
}

std::optional<std::string> Label::FindLinkAt(const glm::vec2& screenPoint)
{
    const RectTransform* rect = FindRectTransform();
    const Canvas* canvas = FindCanvas();
    if (!rect || !canvas)
        return std::nullopt;
    const std::optional<glm::vec2> local = canvas->ScreenToLocalPoint(screenPoint, GetTransform());
    if (!local)
        return std::nullopt;
    SyncRenderer();
    return renderer->FindLinkAt(*local, rect->GetRect());
}

void Label::PopulateDraws(DrawList& list, const DrawItem& base)
{
    const RectTransform* rect = FindRectTransform();
    if (!rect || text.empty())
        return;
    const Color drawColor = GetDrawColor();
    if (drawColor.a <= 0.0f)
        return;
    // Synced only after the early returns, so an empty or fully transparent label costs no layout.
    SyncRenderer();
    const Color& tint = GetTint();
    // The label's hue is already in the rendered text, so only the tint's hue is passed; the alpha
    // comes from the draw colour because the settings made the text opaque.
    renderer->Draw(list, base, rect->GetRect(), { tint.r, tint.g, tint.b, drawColor.a });
}

} // namespace Engine
