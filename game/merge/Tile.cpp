/*
 * Keeps a tile's reference in step with the item's own holderTileIndex, which callers must set
 * before they store the item.
 */
#include "game/merge/Tile.h"

#include "engine/reflection/FieldCodec.h"
#include "game/merge/Resource.h"

namespace Modules::Game::Merge {

void Tile::SetResourceHeld(Resource* resource)
{
    if (!resource)
        resourceHeldBackup.Reset();
    else if (resource->holderTileIndex == index)
        resourceHeldBackup = resource;
}

void Tile::Reflect(Engine::TypeBuilder<Tile>& type) { type.Field("index", &Tile::index); }

} // namespace Modules::Game::Merge
