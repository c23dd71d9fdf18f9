/*
 * Arranges children in one pass: it collects them, measures the padded area, settles their sizes,
 * then walks a cursor along the main axis. The derived class picks that axis through IsVertical.
 * Only the children's RectTransform fields are written here; their Transforms follow in
 * ApplyLayout, so this must run after the group's own rectangle is settled and before the children
 * are applied.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type)
{
    type.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("controlChildWidth", &LayoutGroup::controlChildWidth)
        .Field("controlChildHeight", &LayoutGroup::controlChildHeight);
}

void LayoutGroup::ArrangeChildren()
{
    const RectTransform* own = GetSceneObject().FindComponent<RectTransform>();
    if (!own)
        return;
    std::vector<RectTransform*> children;
    for (SceneObject* child : GetSceneObject().GetChildren())
        if (child->IsActiveSelf())
            if (RectTransform* rect = child->FindComponent<RectTransform>())
                children.push_back(rect);
    // The shared length below divides by the child count.
    if (children.empty())
        return;

    const Rect bounds = own->GetRect();
    // The padded area: left, right, top, bottom insets.
    const float left = bounds.x + padding.x;
    const float right = bounds.XMax() - padding.y;
    const float top = bounds.YMax() - padding.z;
    const float bottom = bounds.y + padding.w;
    const glm::vec2 area{ std::max(0.0f, right - left), std::max(0.0f, top - bottom) };

    const bool vertical = IsVertical();
    const int mainAxis = vertical ? 1 : 0;
    const int crossAxis = vertical ? 0 : 1;
    const bool controlsMain = vertical ? controlChildHeight : controlChildWidth;
    const bool controlsCross = vertical ? controlChildWidth : controlChildHeight;
    const float count = static_cast<float>(children.size());
    // With 320 units, spacing 10 and three children, each gets (320 - 20) / 3 = 100. Spacing wider
    // than the area gives 0, not a negative length.
    const float sharedLength = std::max(0.0f, (area[mainAxis] - spacing * (count - 1.0f)) / count);

    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    float total = spacing * (count - 1.0f);
    for (const RectTransform* child : children) {
        // Measured with the child's current anchors. The result is stored as its size delta below,
        // so a child keeps its last controlled size when control is switched off.
        glm::vec2 size = child->GetRect().Size();
        if (controlsMain)
            size[mainAxis] = sharedLength;
        if (controlsCross)
            size[crossAxis] = area[crossAxis];
        sizes.push_back(size);
        total += size[mainAxis];
    }

    // Fractions of the free space before the block (main axis) and before each child (cross axis).
    const glm::vec2 align = AlignmentFraction(childAlignment);
    // Negative when the children overflow: with 300 units and a total of 360, a centred block
    // sticks out 30 at both ends.
    const float mainSlack = area[mainAxis] - total;
    // Columns run downwards from the top, rows rightwards from the left.
    float cursor = vertical ? top - mainSlack * (1.0f - align.y) : left + mainSlack * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const glm::vec2 size = sizes[i];
        glm::vec2 min;
        if (vertical) {
            // The cursor is the child's top edge here, while min is its lower left corner.
            min.y = cursor - size.y;
            min.x = left + (area.x - size.x) * align.x;
            cursor -= size.y + spacing;
        } else {
            min.x = cursor;
            min.y = bottom + (area.y - size.y) * align.y;
            cursor += size.x + spacing;
        }
        // Pinned to the parent's lower left corner, so the position is relative to bounds.Min().
        child.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        // With equal anchors the parent adds nothing, so the size delta is the whole size.
        child.SetSizeDelta(size);
        // The anchored position places the pivot, not the corner: min.x -184, width 80, pivot 0.5
        // and bounds.x -200 give -184 + 40 + 200 = 56.
        child.SetAnchoredPosition(min + child.GetPivot() * size - bounds.Min());
    }
}

} // namespace Engine
