/*
 * Finds the sprite a renderer shows and turns it into items of a draw list. Resolve looks the
 * sprite up and keeps the result until the name changes or SetSprite drops it. CollectDraws fills
 * one base item from the transform and the fields, then adds the whole sprite or hands over to
 * CollectMasked, which cuts it into parts around the live masks. Enabling registers the renderer
 * as a drawable, and disabling takes it out again.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

std::span<const EnumName<SpriteMaskInteraction>> EnumNames(SpriteMaskInteraction)
{
    // Static storage keeps the returned span valid after the call; the unnamed argument only
    // selects the overload.
    static const EnumName<SpriteMaskInteraction> names[] = {
        { SpriteMaskInteraction::None, "None" },
        { SpriteMaskInteraction::VisibleInsideMask, "VisibleInsideMask" },
        { SpriteMaskInteraction::VisibleOutsideMask, "VisibleOutsideMask" },
    };
    return names;
}

std::span<const EnumName<SpriteDrawMode>> EnumNames(SpriteDrawMode)
{
    static const EnumName<SpriteDrawMode> names[] = {
        { SpriteDrawMode::Simple, "Simple" },
        { SpriteDrawMode::Sliced, "Sliced" },
    };
    return names;
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type)
{
    // The strings are the keys content uses, so a member can be renamed without touching content:
    // "sprite" already stands for spriteName and "backdrop" for isBackdrop.
    type.Field("sprite", &SpriteRenderer::spriteName)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction)
        .Field("backdrop", &SpriteRenderer::isBackdrop);
}

void SpriteRenderer::OnEnable() { RegisterDrawable(); }

void SpriteRenderer::OnDisable() { UnregisterDrawable(); }

void SpriteRenderer::SetSprite(const std::string& name)
{
    spriteName = name;
    // Dropped even when the name is the same, so the next use asks the factory again, for example
    // after its cache was cleared.
    isResolved = false;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> newSprite)
{
    spriteName = newSprite ? newSprite->name : std::string();
    sprite = std::move(newSprite);
    // Recording the name as already resolved makes Resolve keep this very sprite instead of asking
    // the factory for its name. A null sprite leaves an empty name and counts as resolved too.
    resolvedName = spriteName;
    isResolved = true;
}

void SpriteRenderer::Resolve() const
{
    if (isResolved && resolvedName == spriteName)
        return;
    sprite = SpriteFactory::Current().FindSprite(spriteName);
    resolvedName = spriteName;
    isResolved = true;
}

const std::shared_ptr<const Sprite>& SpriteRenderer::GetSprite() const
{
    Resolve();
    return sprite;
}

glm::vec2 SpriteRenderer::GetDrawSize() const
{
    // Both sides must be positive for the size to count: [2, 0] falls back to the sprite's world
    // size, not to a mix of the two.
    if (size.x > 0.0f && size.y > 0.0f)
        return size;
    Resolve();
    return sprite ? sprite->GetWorldSize() : glm::vec2(0.0f);
}

Rect SpriteRenderer::GetLocalBounds() const
{
    Resolve();
    const glm::vec2 drawSize = GetDrawSize();
    return sprite ? sprite->GetLocalRect(drawSize) : Rect::FromCenter({ 0.0f, 0.0f }, drawSize);
}

void SpriteRenderer::CollectDraws(DrawList& list)
{
    Resolve();
    if (!sprite || color.a <= 0.0f)
        return;
    const Transform& transform = GetTransform();
    DrawItem base;
    base.space = DrawSpace::World;
    base.layer = GetSceneObject().GetLayer();
    base.sortingOrder = sortingOrder;
    base.sortPoint = transform.GetPosition();
    base.matrix = transform.GetLocalToWorld();
    base.color = color;
    base.isBackdrop = isBackdrop;
    const glm::vec2 drawSize = GetDrawSize();
    const Rect localRect = sprite->GetLocalRect(drawSize);
    if (maskInteraction == SpriteMaskInteraction::None || SpriteMask::GetLiveMasks().empty()) {
        if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask)
            return; // nothing to be visible inside
        // The last argument is local units per pixel: 100 pixels per unit gives 0.01.
        list.AddSprite(base, sprite.get(), localRect, drawMode, flipX, flipY, 1.0f / sprite->pixelsPerUnit);
        return;
    }
    CollectMasked(list, base, localRect);
}

// Masks are brought into this sprite's plane as rectangles; the sprite's area is cut along every mask
// edge into a grid, and each cell is drawn or left out by whether it lies inside a mask. Cells inside a
// mask that has its own sprite are drawn with the inverse of that sprite's alpha for holes, so the hole
// takes the mask's shape. The parts of a masked sprite are stretched (Simple), whatever its draw mode.
void SpriteRenderer::CollectMasked(DrawList& list, const DrawItem& base, const Rect& localRect)
{
    struct Hole {
        Rect rect;
        std::shared_ptr<const Sprite> shape;
    };
    std::vector<Hole> holes;
    const glm::mat4 worldToLocal = glm::inverse(base.matrix);
    for (SpriteMask* mask : SpriteMask::GetLiveMasks()) {
        const Rect maskRect = mask->GetLocalRect();
        const glm::mat4 maskToLocal = worldToLocal * mask->GetTransform().GetLocalToWorld();
        // Starts inverted, so the first corner sets both ends. The box grows with rotation: a 1 x
        // 1 mask turned by 45 degrees in the sprite's plane becomes about 1.41 on a side.
        glm::vec2 low(1e30f), high(-1e30f);
        for (const glm::vec2 corner : { maskRect.Min(), maskRect.Max(), glm::vec2(maskRect.x, maskRect.YMax()),
                                        glm::vec2(maskRect.XMax(), maskRect.y) }) {
            const glm::vec2 local = glm::vec2(maskToLocal * glm::vec4(corner, 0.0f, 1.0f));
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
        const Rect hole = Rect::FromMinMax(low, high);
        if (hole.Overlaps(localRect))
            holes.push_back({ hole, mask->FindSprite() });
    }

    const bool isOutside = maskInteraction == SpriteMaskInteraction::VisibleOutsideMask;
    // When no mask touches the sprite, outside mode draws it whole in its own draw mode and inside
    // mode draws nothing.
    if (holes.empty()) {
        if (isOutside)
            list.AddSprite(base, sprite.get(), localRect, drawMode, flipX, flipY, 1.0f / sprite->pixelsPerUnit);
        return;
    }
    const Rect full = sprite->GetDrawRect(localRect);
    // Only hole edges strictly within the drawn area are added, so no cell lies beyond it. With x
    // from 0 to 10 and holes at 2..4 and 4..6, the edges become 0, 2, 4, 6, 10: four columns, with
    // the shared 4 kept once.
    std::vector<float> xs{ full.x, full.XMax() };
    std::vector<float> ys{ full.y, full.YMax() };
    for (const Hole& hole : holes) {
        for (float x : { hole.rect.x, hole.rect.XMax() })
            if (x > full.x && x < full.XMax())
                xs.push_back(x);
        for (float y : { hole.rect.y, hole.rect.YMax() })
            if (y > full.y && y < full.YMax())
                ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        // Neighbouring cells of one kind in a row are merged into one quad.
        size_t runStart = 0;
        bool isRunOpen = false;
        // The argument is the index of the edge where the run stops: with cells 0 and 1 drawn and
        // 2 not, closeRun(2) adds a quad from xs[0] to xs[2]. It adds nothing when no run is open.
        auto closeRun = [&](size_t end) {
            if (isRunOpen) {
                const Rect part{ xs[runStart], ys[row], xs[end] - xs[runStart], ys[row + 1] - ys[row] };
                list.AddSpritePart(base, *sprite, localRect, part, flipX, flipY);
            }
            isRunOpen = false;
        };
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            // Hole edges within the area are all grid lines, so a cell lies wholly inside or
            // outside each hole and its centre decides for all of it.
            const glm::vec2 center{ (xs[column] + xs[column + 1]) * 0.5f, (ys[row] + ys[row + 1]) * 0.5f };
            const Hole* inside = nullptr;
            for (const Hole& hole : holes)
                if (hole.rect.Contains(center)) {
                    // The first match wins: where masks overlap, the one enabled earliest gives
                    // the shape.
                    inside = &hole;
                    break;
                }
            const bool isDrawn = isOutside ? inside == nullptr : inside != nullptr;
            if (isDrawn && !isRunOpen) {
                runStart = column;
                isRunOpen = true;
            } else if (!isDrawn) {
                closeRun(column);
            }
            // A hole whose mask has no sprite, or a sprite without a texture, gets no quad and
            // stays fully open.
            if (!isDrawn && isOutside && inside && inside->shape && inside->shape->texture) {
                // The cell of a shaped hole: the overlay's colour, with the shape's alpha taken out.
                const std::shared_ptr<const Sprite> inverse = SpriteFactory::Current().GetInverse(*inside->shape);
                // The shape spans the hole's whole rectangle and only this cell's part of it is
                // drawn, so a hole split over several cells still shows one continuous shape.
                const Rect part{ xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row] };
                DrawItem item = base;
                list.AddSpritePart(item, *inverse, inside->rect, part);
            }
        }
        // A run that reaches the last column has no undrawn cell to end it, so it is closed at the
        // area's right edge.
        closeRun(xs.size() - 1);
    }
}

} // namespace Engine
