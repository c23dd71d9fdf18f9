/*
 * Turns an image's settings into draw items for its canvas. PopulateDraws takes the rectangle from
 * GetDrawRect, which may shrink it to the sprite's aspect, and the sprite from FindSprite, then
 * adds it whole, sliced or cut by AddFilled. The sprite is looked up by name on first use and
 * cached; spriteName, resolvedName and isResolved together decide when the cached one is stale.
 */
#include "engine/ui/Image.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/render/DrawItem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

std::span<const EnumName<ImageType>> EnumNames(ImageType)
{
    // Static because the returned span only points at the array.
    static const EnumName<ImageType> names[] = {
        { ImageType::Simple, "Simple" }, { ImageType::Sliced, "Sliced" }, { ImageType::Filled, "Filled" }
    };
    return names;
}

std::span<const EnumName<FillMethod>> EnumNames(FillMethod)
{
    static const EnumName<FillMethod> names[] = { { FillMethod::Horizontal, "Horizontal" },
                                                  { FillMethod::Vertical, "Vertical" } };
    return names;
}

std::span<const EnumName<FillOrigin>> EnumNames(FillOrigin)
{
    static const EnumName<FillOrigin> names[] = { { FillOrigin::Start, "Start" }, { FillOrigin::End, "End" } };
    return names;
}

void Image::Reflect(TypeBuilder<Image>& type)
{
    type.Field("sprite", &Image::spriteName)
        .Field("imageType", &Image::imageType)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::SetSprite(const std::string& name)
{
    spriteName = name;
    // Forces a new lookup even when the name is unchanged; the factory is asked only at the next
    // FindSprite.
    isResolved = false;
}

void Image::SetSprite(std::shared_ptr<const Sprite> newSprite)
{
    spriteName = newSprite ? newSprite->name : std::string();
    sprite = std::move(newSprite);
    // Equal names mark the given sprite as resolved, so FindSprite returns it instead of asking
    // the factory for that name.
    resolvedName = spriteName;
    isResolved = true;
}

std::shared_ptr<const Sprite> Image::FindSprite() const
{
    // The name comparison catches a spriteName changed through its reflected field, which does not
    // clear isResolved. A null result is cached too, so a failed lookup is not repeated on every
    // draw.
    if (!isResolved || resolvedName != spriteName) {
        sprite = SpriteFactory::Current().FindSprite(spriteName);
        resolvedName = spriteName;
        isResolved = true;
    }
    return sprite;
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::GetDrawRect() const
{
    const RectTransform* rectTransform = FindRectTransform();
    if (!rectTransform)
        return {};
    const Rect rect = rectTransform->GetRect();
    if (!preserveAspect)
        return rect;
    const std::shared_ptr<const Sprite> drawn = FindSprite();
    if (!drawn || drawn->size.x <= 0.0f || drawn->size.y <= 0.0f || rect.IsEmpty())
        return rect;
    const float spriteAspect = drawn->size.x / drawn->size.y;
    glm::vec2 size = rect.Size();
    // Shrinks the side that is too long, about the centre: a 200 x 100 rectangle with a square
    // sprite becomes 100 x 100.
    if (size.x / size.y > spriteAspect)
        size.x = size.y * spriteAspect;
    else
        size.y = size.x / spriteAspect;
    return Rect::FromCenter(rect.Center(), size);
}

void Image::PopulateDraws(DrawList& list, const DrawItem& base)
{
    const Rect rect = GetDrawRect();
    if (rect.IsEmpty())
        return;
    const std::shared_ptr<const Sprite> drawn = FindSprite();
    DrawItem item = base;
    item.color = GetDrawColor();
    if (item.color.a <= 0.0f)
        return;
    switch (imageType) {
    case ImageType::Simple:
        list.AddSprite(item, drawn.get(), rect, SpriteDrawMode::Simple);
        break;
    case ImageType::Sliced:
        list.AddSprite(item, drawn.get(), rect, SpriteDrawMode::Sliced);
        break;
    case ImageType::Filled:
        AddFilled(list, item, drawn.get(), rect);
        break;
    }
}

void Image::AddFilled(DrawList& list, const DrawItem& base, const Sprite* drawn, const Rect& rect) const
{
    // Clamped again because the reflected field can be set without going through SetFillAmount.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    if (amount >= 1.0f) {
        list.AddSprite(base, drawn, rect, SpriteDrawMode::Simple);
        return;
    }
    // The fill cuts the nominal rectangle; art beyond it (a shadow) is cut along with it, so the
    // part kept is the padded area up to the cut.
    Rect part = drawn ? drawn->GetDrawRect(rect) : rect;
    if (fillMethod == FillMethod::Horizontal) {
        // With a rectangle from 0 to 200, art from -10 to 210 and amount 0.25, Start cuts at 50
        // and keeps -10 to 50; End cuts at 150 and keeps 150 to 210. The clamps below stop the
        // width from going negative when the art is narrower than the rectangle.
        const float cut = fillOrigin == FillOrigin::Start ? rect.x + amount * rect.width : rect.XMax() - amount * rect.width;
        const float low = fillOrigin == FillOrigin::Start ? part.x : std::clamp(cut, part.x, part.XMax());
        const float high = fillOrigin == FillOrigin::Start ? std::clamp(cut, part.x, part.XMax()) : part.XMax();
        part.x = low;
        part.width = high - low;
    } else {
        const float cut = fillOrigin == FillOrigin::Start ? rect.y + amount * rect.height : rect.YMax() - amount * rect.height;
        const float low = fillOrigin == FillOrigin::Start ? part.y : std::clamp(cut, part.y, part.YMax());
        const float high = fillOrigin == FillOrigin::Start ? std::clamp(cut, part.y, part.YMax()) : part.YMax();
        part.y = low;
        part.height = high - low;
    }
    if (part.IsEmpty())
        return;
    if (drawn) {
        list.AddSpritePart(base, *drawn, rect, part);
        return;
    }
    DrawItem item = base;
    item.texture = nullptr;
    item.rect = part;
    // v is measured down from the top edge: the lowest quarter of a rectangle 100 high gets v 0.75
    // and height 0.25. The divisions rely on PopulateDraws having returned early for an empty
    // rectangle.
    item.uv = { (part.x - rect.x) / rect.width, (rect.YMax() - part.YMax()) / rect.height, part.width / rect.width,
                part.height / rect.height };
    list.Add(item);
}

} // namespace Engine
