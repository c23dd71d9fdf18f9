#pragma once

#include "engine/render/DrawItem.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct Sprite;

// How a sprite fills a rectangle.
enum class SpriteDrawMode {
    Simple, // stretched over the rectangle
    Sliced, // nine-slice: the sprite's border keeps its size, the middle stretches
};

// The items of one frame, in submission order. Drawables add to it while the renderer collects.
class DrawList {
public:
    DrawItem& Add(const DrawItem& item);
    // Draws the sprite's nominal area into `rect` (local, y up) with the item's placement, sorting and
    // colour: the texture, padding (shadows) and uv are taken from the sprite. A null sprite draws a
    // plain rectangle of the item's colour. In Sliced mode the border and padding keep their size at
    // `unitsPerPixel` local units per sprite pixel (1 for UI canvases, 1 / pixelsPerUnit in the world).
    void AddSprite(const DrawItem& base, const Sprite* sprite, const Rect& rect,
                   SpriteDrawMode mode = SpriteDrawMode::Simple, bool flipX = false, bool flipY = false,
                   float unitsPerPixel = 1.0f);
    // Draws the part `part` of a sprite stretched (Simple) over `rect`: the texture coordinates follow
    // from where the part lies in the rectangle (masks cut sprites into such parts).
    void AddSpritePart(const DrawItem& base, const Sprite& sprite, const Rect& rect, const Rect& part,
                       bool flipX = false, bool flipY = false);
    // A mesh in the item's local frame; indices refer to `vertices` (three per triangle).
    DrawItem& AddMesh(const DrawItem& base, std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);

    const std::vector<DrawItem>& GetItems() const { return items; }
    const std::vector<MeshVertex>& GetVertices() const { return vertices; }
    const std::vector<uint32_t>& GetIndices() const { return indices; }
    size_t Size() const { return items.size(); }
    void Clear();

private:
    std::vector<DrawItem> items;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Engine
