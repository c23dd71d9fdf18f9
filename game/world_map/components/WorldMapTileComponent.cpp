/*
 * Turns a tile's local sprite rectangle into an axis-aligned world rectangle and caches it. The
 * cache is keyed by transform version and local rectangle together, so a change in either one
 * forces a new computation.
 */
#include "game/world_map/components/WorldMapTileComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"

namespace Modules::Game::WorldMap::Components {

Engine::Rect WorldMapTileComponent::GetBounds() const
{
    const Engine::Transform& transform = GetTransform();
    const uint64_t version = transform.GetVersion();
    const auto* sprite = GetSceneObject().FindComponent<Engine::SpriteRenderer>();
    const Engine::Rect local = sprite ? sprite->GetLocalBounds() : Engine::Rect{};
    if (version == boundsVersion && local == localRect)
        return bounds;
    const glm::mat4& toWorld = transform.GetLocalToWorld();
    // All four corners are needed once the tile is rotated. A unit square turned by 45 degrees
    // about its corner puts Min and Max both at x = 0, though it spans about -0.71 to 0.71.
    const glm::vec2 corners[4] = { local.Min(), { local.XMax(), local.y }, local.Max(), { local.x, local.YMax() } };
    glm::vec2 low(0.0f), high(0.0f);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 world = glm::vec2(toWorld * glm::vec4(corners[i], 0.0f, 1.0f));
        // The first corner seeds both limits; starting from zero would pull the origin into the
        // rectangle.
        low = i == 0 ? world : glm::min(low, world);
        high = i == 0 ? world : glm::max(high, world);
    }
    bounds = Engine::Rect::FromMinMax(low, high);
    boundsVersion = version;
    localRect = local;
    return bounds;
}

void WorldMapTileComponent::Reflect(Engine::TypeBuilder<WorldMapTileComponent>& type)
{
    type.Field("row", &WorldMapTileComponent::row).Field("col", &WorldMapTileComponent::col);
}

} // namespace Modules::Game::WorldMap::Components
