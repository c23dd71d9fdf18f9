/*
 * Turns pointer events into a pressed state, a squash of the object's scale, a tint and a click
 * event. Down and up go through SetPressed, which changes the scale once per transition, while a
 * click goes through Press. The tint is derived afresh from the current flags in ApplyTint, and
 * disabling the button releases it and hands its graphic back untinted.
 */
#include "engine/ui/Button.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace Engine {

void Button::Reflect(TypeBuilder<Button>& type)
{
    type.Field("interactable", &Button::interactable)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("pressedScale", &Button::pressedScale)
        .Field("onClick", &Button::onClick)
        .Method("Press", &Button::Press)
        .Method("SetInteractable", &Button::SetInteractable);
}

void Button::SetInteractable(bool value)
{
    interactable = value;
    // Undoes the squash at once; a pointer up that arrives later finds isPressed already false and
    // changes nothing.
    if (!interactable)
        SetPressed(false);
    ApplyTint();
}

Graphic* Button::FindTargetGraphic() const
{
    if (Graphic* graphic = targetGraphic.Get())
        return graphic;
    return GetSceneObject().FindComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic)
{
    // Looked up before the reference changes, so a graphic that was only the fallback also loses
    // its tint.
    if (Graphic* previous = FindTargetGraphic(); previous && previous != graphic)
        previous->SetTint(Color::White());
    targetGraphic = graphic;
    ApplyTint();
}

void Button::Press()
{
    if (interactable && IsActiveAndEnabled())
        onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& data)
{
    (void)data;
    if (interactable)
        SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData& data)
{
    (void)data;
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEventData& data)
{
    (void)data;
    Press();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable()
{
    // Must come before the white tint below, because SetPressed ends by applying a state tint.
    SetPressed(false);
    if (Graphic* graphic = FindTargetGraphic())
        graphic->SetTint(Color::White());
}

void Button::OnLateUpdate()
{
    // Content and code may write the colours while the button lives; the tint follows them.
    ApplyTint();
}

void Button::SetPressed(bool pressed)
{
    // Without this, a second down would multiply the scale twice while the release divides only
    // once.
    if (pressed == isPressed)
        return;
    isPressed = pressed;
    Transform& transform = GetTransform();
    if (pressed) {
        // A zero factor could not be undone.
        appliedSquash = { std::max(pressedScale.x, 0.01f), std::max(pressedScale.y, 0.01f), 1.0f };
        transform.SetLocalScale(transform.GetLocalScale() * appliedSquash);
    } else {
        // Divides by the stored factor, not by pressedScale, which may have changed during the
        // press. A scale of (2, 2, 1) squashed to (2.08, 1.84, 1) returns to (2, 2, 1).
        transform.SetLocalScale(transform.GetLocalScale() / appliedSquash);
        appliedSquash = glm::vec3(1.0f);
    }
    ApplyTint();
}

void Button::ApplyTint()
{
    Graphic* graphic = FindTargetGraphic();
    if (!graphic)
        return;
    graphic->SetTint(!interactable ? disabledColor : isPressed ? pressedColor
                                                               : normalColor);
}

} // namespace Engine
