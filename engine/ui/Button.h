#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace Engine {

template <class T>
class TypeBuilder;
class Graphic;

// A push button: a click (press and release on it) raises onClick while it is interactable. It
// shows its state as a tint on its target graphic (its own object's graphic when none is set) and
// squashes a little while pressed, wider and flatter, the way a soft toy button gives.
//
//   {"type": "Button", "targetGraphic": "@background", "onClick": [{"target": "@popup", "method": "Close"}]}
class Button : public Component, public PointerHandler {
public:
    static void Reflect(TypeBuilder<Button>& type);

    Event<> onClick;

    bool IsInteractable() const { return interactable; }
    // A button that is not interactable shows the disabled tint and neither squashes nor clicks.
    void SetInteractable(bool value);
    bool IsPressed() const { return isPressed; }

    Graphic* FindTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const Color& GetNormalColor() const { return normalColor; }
    void SetNormalColor(const Color& color) { normalColor = color; }
    const Color& GetPressedColor() const { return pressedColor; }
    void SetPressedColor(const Color& color) { pressedColor = color; }
    const Color& GetDisabledColor() const { return disabledColor; }
    void SetDisabledColor(const Color& color) { disabledColor = color; }
    const glm::vec2& GetPressedScale() const { return pressedScale; }
    void SetPressedScale(const glm::vec2& scale) { pressedScale = scale; }

    // Raises onClick as a click would, when interactable (keyboard shortcuts, scripted taps).
    void Press();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void SetPressed(bool pressed);
    void ApplyTint();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(0xDD, 0xDD, 0xDD);
    Color disabledColor = Color::Rgb(0xA8, 0xA8, 0xA8, 0xC0);
    glm::vec2 pressedScale{ 1.04f, 0.92f };

    bool isPressed = false;
    // The factor the squash multiplied the scale by; undone by dividing, so a scale the button had
    // before the press (or that a tween gave it meanwhile) is not replaced by a fixed value.
    glm::vec3 appliedSquash{ 1.0f };
};

} // namespace Engine
