#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace Engine {

template <class T>
class TypeBuilder;

// Places a UI object inside its parent's rectangle. The object's Transform stays the one truth for
// drawing; this component computes the Transform's local x and y from the parent's rectangle and
// the anchors, and the object's own rectangle from its size. Content writes:
//   {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
//    "sizeDelta": [200, 64], "anchoredPosition": [24, -24]}
//
// The rules (all in the parent's local frame, y up):
//   anchor box        parent.min + anchorMin × parent.size  ..  parent.min + anchorMax × parent.size
//   size              (anchorMax − anchorMin) × parent.size + sizeDelta
//   local position    the point of the anchor box at the pivot fraction, plus anchoredPosition
//   own rectangle     (−pivot × size, size): the pivot sits at the object's origin
// So equal anchors pin a fixed-size box to a point of the parent, and anchors (0,0)-(1,1) with a
// sizeDelta of (−2m, −2m) stretch it to the parent with a margin m.
//
// A parent without a RectTransform has no rectangle: the object then keeps the position its
// Transform has, and its rectangle is sizeDelta around the pivot (a world-space canvas root).
// Moves made to the Transform by others (tweens sliding a popup in) are taken over into
// anchoredPosition at the next layout, so they survive a change of the screen size.
class RectTransform : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& type);

    const glm::vec2& GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(const glm::vec2& value) { anchorMin = value; }
    const glm::vec2& GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(const glm::vec2& value) { anchorMax = value; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max)
    {
        anchorMin = min;
        anchorMax = max;
    }
    const glm::vec2& GetPivot() const { return pivot; }
    void SetPivot(const glm::vec2& value) { pivot = value; }
    const glm::vec2& GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const glm::vec2& value) { sizeDelta = value; }
    // Reads the Transform's moves first, so it is current even between layouts.
    glm::vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& value);

    // Anchors (0,0)-(1,1): fills the parent, inset by the margins (left, bottom, right, top).
    void StretchToParent(const glm::vec4& margins = glm::vec4(0.0f));

    // The rectangle of the parent this object is placed in (its local frame), or none when the parent
    // has no RectTransform.
    std::optional<Rect> FindParentRect() const;
    // This object's rectangle in its own local frame, computed from the parent's rectangle now.
    Rect GetRect() const;
    glm::vec2 GetSize() const { return GetRect().Size(); }
    // Where the anchors put the object's origin in the parent's frame, or none without a parent rect.
    std::optional<glm::vec2> FindLayoutPosition() const;

    // Writes the layout position into the Transform's local x and y (z is kept). Canvases call it
    // for their whole tree before drawing and before the event system looks for targets.
    void ApplyLayout();
    // Lays out the chain from the topmost RectTransform above down to this one (layout groups
    // included), so that the world matrix is current right after the object was made or moved.
    void ForceUpdate();
    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    // For a screen overlay canvas, world space is overlay pixels (origin bottom left, y up).
    std::array<glm::vec3, 4> GetWorldCorners();

protected:
    // A new or re-activated object is placed at once, so code that reads its position in its first
    // frame (a popup measuring where to slide to) sees where it will be drawn.
    void OnEnable() override;

private:
    glm::vec2 anchorMin{ 0.5f };
    glm::vec2 anchorMax{ 0.5f };
    glm::vec2 pivot{ 0.5f };
    glm::vec2 sizeDelta{ 100.0f };
    glm::vec2 anchoredPosition{ 0.0f };

    // The local x, y this component last wrote; a different value in the Transform means someone
    // else moved the object since. Only meaningful while hasWrittenPosition.
    glm::vec2 writtenPosition{ 0.0f };
    bool hasWrittenPosition = false;
};

} // namespace Engine
