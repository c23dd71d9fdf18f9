/*
 * Implements what the graphics of a canvas share: the drawn colour, the way to their RectTransform
 * and canvas, and the pointer test against their rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Reflect(TypeBuilder<Graphic>& type)
{
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::GetDrawColor() const
{
    return { color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a };
}

RectTransform* Graphic::FindRectTransform() const { return GetSceneObject().FindComponent<RectTransform>(); }

Canvas* Graphic::FindCanvas() const { return Canvas::FindCanvasOf(GetSceneObject()); }

bool Graphic::ContainsScreenPoint(const glm::vec2& screenPoint) const
{
    const RectTransform* rect = FindRectTransform();
    const Canvas* canvas = FindCanvas();
    if (!rect || !canvas)
        return false;
    // Testing in the graphic's local frame keeps the hit area right when it is rotated or scaled.
    // No local point means the ray does not meet the plane, which counts as outside.
    const std::optional<glm::vec2> local = canvas->ScreenToLocalPoint(screenPoint, GetTransform());
    return local && rect->GetRect().Contains(*local);
}

void Graphic::OnCreate()
{
    if (!FindRectTransform())
        GetSceneObject().AddComponent<RectTransform>();
}

} // namespace Engine
