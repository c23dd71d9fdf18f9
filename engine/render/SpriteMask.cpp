/*
 * Keeps one shared list of the enabled masks, which sprite renderers walk to cut themselves, and
 * derives each mask's local rectangle from its size or its sprite.
 */
#include "engine/render/SpriteMask.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<SpriteMask*>& LiveMasks()
{
    static std::vector<SpriteMask*> masks;
    return masks;
}
} // namespace

void SpriteMask::Reflect(TypeBuilder<SpriteMask>& type)
{
    type.Field("size", &SpriteMask::size).Field("sprite", &SpriteMask::spriteName);
}

const std::vector<SpriteMask*>& SpriteMask::GetLiveMasks() { return LiveMasks(); }

// The list holds raw pointers, so a mask has to leave it before it is destroyed.
void SpriteMask::OnEnable() { LiveMasks().push_back(this); }

void SpriteMask::OnDisable() { std::erase(LiveMasks(), this); }

std::shared_ptr<const Sprite> SpriteMask::FindSprite() const { return SpriteFactory::Current().FindSprite(spriteName); }

Rect SpriteMask::GetLocalRect() const
{
    glm::vec2 extent = size;
    // One unset axis discards both: size (2, 0) takes the sprite's world size, or 1 x 1 without a
    // sprite.
    if (extent.x <= 0.0f || extent.y <= 0.0f) {
        const std::shared_ptr<const Sprite> sprite = FindSprite();
        extent = sprite ? sprite->GetWorldSize() : glm::vec2(1.0f);
    }
    return Rect::FromCenter({ 0.0f, 0.0f }, extent);
}

} // namespace Engine
