#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>

namespace Engine {

template <class T>
class TypeBuilder;
template <class E>
struct EnumName;
struct Sprite;

// How a sprite renderer reacts to sprite masks.
enum class SpriteMaskInteraction {
    None,
    VisibleInsideMask,  // only the parts inside a mask are drawn
    VisibleOutsideMask, // masks cut holes (the tutorial's darkened overlay around a highlighted item)
};
std::span<const EnumName<SpriteMaskInteraction>> EnumNames(SpriteMaskInteraction);
std::span<const EnumName<SpriteDrawMode>> EnumNames(SpriteDrawMode);

// Draws a sprite in the world at its object's transform. Content writes:
//   {"type": "SpriteRenderer", "sprite": "emoji:🌷", "color": "#FFFFFF", "sortingOrder": 3,
//    "size": [1, 1], "flipX": false, "drawMode": "Sliced", "maskInteraction": "VisibleOutsideMask",
//    "backdrop": false}
// The size is in local units; [0, 0] (the default) takes the sprite's own size over its pixels per
// unit. Items of equal sorting order draw far to near: a larger z is drawn behind. A backdrop sprite
// (a background, a board tile) is one that rarely changes and is drawn before everything that
// moves: cameras keep such sprites in a picture instead of drawing them every frame.
class SpriteRenderer : public Component, public Drawable {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& type);

    const std::string& GetSpriteName() const { return spriteName; }
    // By name, through the SpriteFactory; the empty name draws nothing.
    void SetSprite(const std::string& name);
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // The sprite drawn; null when there is none.
    const std::shared_ptr<const Sprite>& GetSprite() const;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool IsFlipX() const { return flipX; }
    void SetFlipX(bool flip) { flipX = flip; }
    bool IsFlipY() const { return flipY; }
    void SetFlipY(bool flip) { flipY = flip; }
    const glm::vec2& GetSize() const { return size; }
    void SetSize(const glm::vec2& newSize) { size = newSize; }
    SpriteDrawMode GetDrawMode() const { return drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode = mode; }
    SpriteMaskInteraction GetMaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction = interaction; }
    bool IsBackdrop() const { return isBackdrop; }
    void SetBackdrop(bool backdrop) { isBackdrop = backdrop; }

    // The size drawn, in local units (size, or the sprite's world size).
    glm::vec2 GetDrawSize() const;
    // The sprite's nominal rectangle in local units (placed by its pivot).
    Rect GetLocalBounds() const;

    std::optional<DrawSpace> GetOnlyDrawSpace() const override { return DrawSpace::World; }
    void CollectDraws(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve() const;
    void CollectMasked(DrawList& list, const DrawItem& base, const Rect& localRect);

    std::string spriteName;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    glm::vec2 size{ 0.0f };
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    bool isBackdrop = false;

    // The sprite resolved from spriteName; re-resolved when the name changes (content assigns the
    // name field directly).
    mutable std::shared_ptr<const Sprite> sprite;
    mutable std::string resolvedName;
    mutable bool isResolved = false;
};

} // namespace Engine
