#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

#include <glm/glm.hpp>

namespace Engine {

template <class T>
class TypeBuilder;

// Arranges the active children (those with a RectTransform) of its object in a row or a column,
// in sibling order: the first child at the top (column) or on the left (row). Each child is pinned
// to its parent's lower left corner and given its position and size, so a child of a group is
// driven entirely by the group.
//
//   {"type": "VerticalLayoutGroup", "spacing": 12, "padding": [16, 16, 16, 16],
//    "childAlignment": "UpperCenter", "controlChildWidth": true}
//
// padding is left, right, top, bottom. A child keeps its own size unless the group controls that
// axis: along the row or column, controlled children share the free length equally; across it, a
// controlled child fills the padded width (column) or height (row). The block of children is placed
// in the padded area by childAlignment, and each child across the axis too.
class LayoutGroup : public Component {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& type);

    const glm::vec4& GetPadding() const { return padding; }
    void SetPadding(const glm::vec4& value) { padding = value; }
    float GetSpacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    Alignment GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { childAlignment = value; }
    bool IsControllingChildWidth() const { return controlChildWidth; }
    void SetControlChildWidth(bool value) { controlChildWidth = value; }
    bool IsControllingChildHeight() const { return controlChildHeight; }
    void SetControlChildHeight(bool value) { controlChildHeight = value; }

    // Sets the RectTransforms of the children. Canvases call it during layout, before the children
    // are placed.
    void ArrangeChildren();

protected:
    LayoutGroup() = default;
    // Whether children go top to bottom (column) rather than left to right (row).
    virtual bool IsVertical() const = 0;

private:
    glm::vec4 padding{ 0.0f };
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
};

} // namespace Engine
