/*
 * Turns sprites and meshes into draw items appended to one list in call order. A sprite gives at
 * most one quad, or nine when sliced, with texture coordinates worked out here from its uv
 * rectangle and the flips. Meshes append to vertex and index arrays shared by the whole list, and
 * their items refer to these by offset, so the three arrays are filled and cleared together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

// The returned reference lasts until the next item is added, as the vector may then move its
// items; the same holds for AddMesh.
DrawItem& DrawList::Add(const DrawItem& item)
{
    items.push_back(item);
    return items.back();
}

void DrawList::AddSpritePart(const DrawItem& base, const Sprite& sprite, const Rect& rect, const Rect& part,
                             bool flipX, bool flipY)
{
    if (part.IsEmpty() || rect.IsEmpty())
        return;
    const Rect full = sprite.GetDrawRect(rect);
    Rect uv = sprite.uv;
    if (flipX) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flipY) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    // u grows with x; v grows downwards, from the top edge of the full rectangle.
    const float u0 = (part.x - full.x) / full.width;
    const float u1 = (part.XMax() - full.x) / full.width;
    const float v0 = (full.YMax() - part.YMax()) / full.height;
    const float v1 = (full.YMax() - part.y) / full.height;
    DrawItem item = base;
    item.texture = sprite.texture.get();
    item.rect = part;
    // A flipped uv starts at its far edge with a negative extent, so one formula serves both
    // cases. With u from 0.25 to 0.75 flipped, x is 0.75 and the width -0.5; a part covering 0.2
    // to 0.5 of the full width then gets x = 0.65 and width -0.15.
    item.uv = { uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0), uv.height * (v1 - v0) };
    items.push_back(item);
}

void DrawList::AddSprite(const DrawItem& base, const Sprite* sprite, const Rect& rect, SpriteDrawMode mode, bool flipX,
                         bool flipY, float unitsPerPixel)
{
    if (!sprite) {
        DrawItem item = base;
        item.texture = nullptr;
        item.rect = rect;
        items.push_back(item);
        return;
    }
    if (mode == SpriteDrawMode::Simple || !sprite->HasBorder() || !sprite->texture) {
        // The whole draw rectangle as the part gives the fractions 0 and 1, hence the sprite's
        // full uv.
        AddSpritePart(base, *sprite, rect, sprite->GetDrawRect(rect), flipX, flipY);
        return;
    }

    // Nine-slice: the columns and rows of the texture (in pixels, padding included) and of the target.
    const glm::vec4 pad = sprite->padding;
    const glm::vec4 border = sprite->border;
    const float texW = sprite->size.x + pad.x + pad.z;
    const float texH = sprite->size.y + pad.y + pad.w;
    const Rect outer = rect.Expanded(pad.x * unitsPerPixel, pad.y * unitsPerPixel, pad.z * unitsPerPixel,
                                     pad.w * unitsPerPixel);
    float left = (pad.x + border.x) * unitsPerPixel;
    float right = (pad.z + border.z) * unitsPerPixel;
    float bottom = (pad.y + border.y) * unitsPerPixel;
    float top = (pad.w + border.w) * unitsPerPixel;
    // A target smaller than the corners shrinks them evenly instead of folding them over.
    if (left + right > outer.width) {
        // Corners of 8 and 8 in an outer width of 12 are scaled by 0.75 to 6 and 6, which leaves
        // the middle column no width. The texture cuts below are not scaled, so a corner still
        // shows its whole picture, squeezed.
        const float scale = outer.width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > outer.height) {
        const float scale = outer.height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    const float xs[4] = { outer.x, outer.x + left, outer.XMax() - right, outer.XMax() };
    const float ys[4] = { outer.YMax(), outer.YMax() - top, outer.y + bottom, outer.y }; // top to bottom
    // With a size of 20, and padding 2 and border 6 on both sides, texW is 24 and the cuts lie at
    // 8/24 and 16/24. vs starts with the top padding and border to stay in step with ys.
    const float us[4] = { 0.0f, (pad.x + border.x) / texW, 1.0f - (pad.z + border.z) / texW, 1.0f };
    const float vs[4] = { 0.0f, (pad.w + border.w) / texH, 1.0f - (pad.y + border.y) / texH, 1.0f };
    const Rect& uv = sprite->uv;
    DrawItem item = base;
    item.texture = sprite->texture.get();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect cell{ xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1] };
            if (cell.IsEmpty())
                continue;
            Rect cellUv{ uv.x + uv.width * us[column], uv.y + uv.height * vs[row], uv.width * (us[column + 1] - us[column]),
                         uv.height * (vs[row + 1] - vs[row]) };
            // A flip mirrors the whole layout about the outer rectangle's centre.
            if (flipX) {
                // In an outer rectangle from 0 to 44, a cell from 0 to 8 moves to 36 to 44. Its uv
                // is reversed as well, since moving alone would leave the picture inside the cell
                // unmirrored.
                cell.x = outer.x + outer.XMax() - cell.XMax();
                cellUv.x += cellUv.width;
                cellUv.width = -cellUv.width;
            }
            if (flipY) {
                cell.y = outer.y + outer.YMax() - cell.YMax();
                cellUv.y += cellUv.height;
                cellUv.height = -cellUv.height;
            }
            item.rect = cell;
            item.uv = cellUv;
            items.push_back(item);
        }
    }
}

DrawItem& DrawList::AddMesh(const DrawItem& base, std::span<const MeshVertex> meshVertices,
                            std::span<const uint32_t> meshIndices)
{
    DrawItem item = base;
    // Taken before the arrays grow. Even an empty mesh gets an offset of 0 or more, so IsMesh
    // holds and the item is not taken for a quad.
    item.firstVertex = static_cast<int32_t>(vertices.size());
    item.vertexCount = static_cast<int32_t>(meshVertices.size());
    item.firstIndex = static_cast<int32_t>(indices.size());
    item.indexCount = 0;
    vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
    for (uint32_t index : meshIndices)
        if (index < meshVertices.size()) {
            // The index stays relative to this mesh's own first vertex; firstVertex is not added.
            indices.push_back(index);
            ++item.indexCount;
        }
    // Five kept indices become 3. The array is cut to match, so the next mesh's indices start
    // right after this one's last triangle.
    item.indexCount -= item.indexCount % 3;
    indices.resize(static_cast<size_t>(item.firstIndex) + static_cast<size_t>(item.indexCount));
    items.push_back(item);
    return items.back();
}

void DrawList::Clear()
{
    items.clear();
    vertices.clear();
    indices.clear();
}

} // namespace Engine
