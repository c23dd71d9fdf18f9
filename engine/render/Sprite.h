#pragma once

#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {

class Texture;

// A picture to draw: a region of a texture with the size it stands for. Sizes are in pixels of the
// art; a sprite renderer divides by pixelsPerUnit for world units, a UI image uses pixels directly.
//
// Art may reach beyond its nominal size (a panel's soft shadow): padding says by how many pixels on
// each side, and GetDrawRect grows a target rectangle accordingly, so layout code deals with the
// nominal size only. Padding is negative where the texture was trimmed to its drawn part (emoji keep
// their glyph box as nominal size but not its empty margins). A border (nine-slice insets, in pixels of the nominal size) marks the corners
// that must keep their size when the sprite is stretched in Sliced mode.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    // Texture coordinates of the nominal area plus padding: (u, v) of its top-left corner and its
    // extent, v growing downwards.
    Rect uv{ 0.0f, 0.0f, 1.0f, 1.0f };
    glm::vec2 size{ 0.0f };        // nominal size in pixels
    glm::vec4 padding{ 0.0f };     // extra pixels beyond the nominal size: left, bottom, right, top
    glm::vec4 border{ 0.0f };      // nine-slice insets in pixels: left, bottom, right, top
    glm::vec2 pivot{ 0.5f, 0.5f }; // in 0..1 of the nominal size, y up
    float pixelsPerUnit = 100.0f;
    bool isPlaceholder = false; // drawn in place of a sprite that could not be made

    // The nominal size in world units.
    glm::vec2 GetWorldSize() const { return size / pixelsPerUnit; }
    // The nominal rectangle in the sprite's local y-up frame for a given size, placed by the pivot.
    Rect GetLocalRect(const glm::vec2& drawSize) const
    {
        return { -pivot.x * drawSize.x, -pivot.y * drawSize.y, drawSize.x, drawSize.y };
    }
    // The rectangle the texture covers when the nominal area is drawn into `target` (y up).
    Rect GetDrawRect(const Rect& target) const
    {
        if (size.x <= 0.0f || size.y <= 0.0f)
            return target;
        const glm::vec2 scale = target.Size() / size;
        return target.Expanded(padding.x * scale.x, padding.y * scale.y, padding.z * scale.x, padding.w * scale.y);
    }
    bool HasBorder() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
};

} // namespace Engine
