/*
 * Computes rectangles on demand by recursing up through the parents, and writes the resulting
 * positions into the Transforms. ApplyLayout places one object and remembers what it wrote, so a
 * later difference in the Transform counts as a move and is folded into anchoredPosition.
 * ForceUpdate runs ApplyLayout from the topmost rectangle down, with layout groups in between,
 * because each position depends on the parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace Engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& type)
{
    // The written position and its flag are left out, being bookkeeping between layouts and not
    // content.
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

glm::vec2 RectTransform::GetAnchoredPosition() const
{
    // Before the first placement the Transform's position does not come from the anchors, so it
    // must not count as a move.
    if (!hasWrittenPosition)
        return anchoredPosition;
    const glm::vec3& local = GetTransform().GetLocalPosition();
    // If the field is 24, the last layout wrote -176 and a tween has since moved x to -166, the
    // result is 34.
    return anchoredPosition + (glm::vec2(local) - writtenPosition);
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value)
{
    anchoredPosition = value;
    // Whatever moves the Transform had are replaced by the new value, not added to it.
    if (hasWrittenPosition)
        writtenPosition = glm::vec2(GetTransform().GetLocalPosition());
}

void RectTransform::StretchToParent(const glm::vec4& margins)
{
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // Margins of 10 left and 30 right with pivot 0.5 give a size delta of -40 and a position of 10
    // - 20 = -10: in a parent 200 wide, a box from 10 to 170.
    sizeDelta = { -(margins.x + margins.z), -(margins.y + margins.w) };
    // The pivot point of the inset box, relative to the pivot point of the full box.
    SetAnchoredPosition({ margins.x - pivot.x * (margins.x + margins.z), margins.y - pivot.y * (margins.y + margins.w) });
}

std::optional<Rect> RectTransform::FindParentRect() const
{
    const SceneObject* parent = GetSceneObject().GetParent();
    if (!parent)
        return std::nullopt;
    // Only the direct parent counts; a plain object in between cuts the link to rectangles further
    // up.
    const RectTransform* parentRect = parent->FindComponent<RectTransform>();
    if (!parentRect)
        return std::nullopt;
    return parentRect->GetRect();
}

Rect RectTransform::GetRect() const
{
    glm::vec2 size = sizeDelta;
    if (const std::optional<Rect> parent = FindParentRect())
        size += (anchorMax - anchorMin) * parent->Size();
    return { -pivot.x * size.x, -pivot.y * size.y, size.x, size.y };
}

std::optional<glm::vec2> RectTransform::FindLayoutPosition() const
{
    const std::optional<Rect> parent = FindParentRect();
    if (!parent)
        return std::nullopt;
    const glm::vec2 low = parent->Min() + anchorMin * parent->Size();
    const glm::vec2 high = parent->Min() + anchorMax * parent->Size();
    // In a parent spanning -200 to 200, both anchors at 0 put low and high at -200, and an
    // anchored position of 24 gives -176.
    return low + (high - low) * pivot + GetAnchoredPosition();
}

void RectTransform::ApplyLayout()
{
    // Take over moves others made since the last layout, then place.
    anchoredPosition = GetAnchoredPosition();
    // The move is now in the field. With the flag still set, FindLayoutPosition would add it a
    // second time.
    hasWrittenPosition = false;
    const std::optional<glm::vec2> position = FindLayoutPosition();
    if (!position) {
        hasWrittenPosition = false;
        return;
    }
    Transform& transform = GetTransform();
    const glm::vec3& local = transform.GetLocalPosition();
    if (local.x != position->x || local.y != position->y)
        transform.SetLocalPosition({ position->x, position->y, local.z });
    // Recorded even when the Transform already matched, as later moves are measured from here.
    writtenPosition = *position;
    hasWrittenPosition = true;
}

void RectTransform::ForceUpdate()
{
    // The chain of rectangles from the topmost one down to this.
    std::vector<SceneObject*> chain;
    // The walk starts at this object, whose own RectTransform puts it in the chain, so back() has
    // an element.
    for (SceneObject* object = &GetSceneObject(); object && object->FindComponent<RectTransform>();
         object = object->GetParent())
        chain.push_back(object);

    SceneObject* top = chain.back();
    if (Canvas* canvas = top->FindComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
        canvas->UpdateRootPlacement();
    // Parents go first. A group arranges its children after its own placement and before the next
    // step applies the child; siblings outside the chain get new fields, but their Transforms wait
    // for their own layout.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->FindComponent<RectTransform>()->ApplyLayout();
        // This is the object the update was asked for; its children are not in the chain, so its
        // own group is not run.
        if (it + 1 == chain.rend())
            break;
        if (LayoutGroup* group = (*it)->FindComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
            group->ArrangeChildren();
    }
}

void RectTransform::OnEnable() { ForceUpdate(); }

std::array<glm::vec3, 4> RectTransform::GetWorldCorners()
{
    // World points depend on the placement of the ancestors too, so this query may write
    // Transforms along the chain.
    ForceUpdate();
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return { transform.TransformPoint({ rect.x, rect.y, 0.0f }), transform.TransformPoint({ rect.x, rect.YMax(), 0.0f }),
             transform.TransformPoint({ rect.XMax(), rect.YMax(), 0.0f }),
             transform.TransformPoint({ rect.XMax(), rect.y, 0.0f }) };
}

} // namespace Engine
