#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {

template <class T>
class TypeBuilder;
class Canvas;
class DrawList;
class RectTransform;
struct DrawItem;

// Something a canvas draws in its RectTransform's rectangle: an image or a label. Its colour is the
// authored one (fades change its alpha); the tint is a second factor that belongs to whoever shows a
// state on it (a button greys its target while pressed), so the two never fight. A graphic that is
// a raycast target can receive pointer events through the event system.
class Graphic : public Component {
public:
    static void Reflect(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    const Color& GetTint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }
    // The colour drawn: colour times tint.
    Color GetDrawColor() const;
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The RectTransform is added when the graphic is created, if the object has none.
    RectTransform* FindRectTransform() const;
    Canvas* FindCanvas() const;

    // Whether a screen point (pixels, origin top left, y down) lies on the graphic's rectangle as
    // the canvas draws it.
    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;

    // Adds the graphic's items. `base` carries the canvas' space, camera and sorting, and the
    // object's local-to-world matrix.
    virtual void PopulateDraws(DrawList& list, const DrawItem& base) = 0;

protected:
    Graphic() = default;
    void OnCreate() override;

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
};

} // namespace Engine
