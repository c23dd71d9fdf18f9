/*
 * Names the fields that the reflection layer handles for a tile record and for the starting board,
 * which nests a list of those records.
 */
#include "game/merge/MergeTileMapData.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Game::Merge {

void ResourceDataObject::Reflect(Engine::TypeBuilder<ResourceDataObject>& type)
{
    // A generator also writes sourceStorageCount to its record, but that field is not listed here.
    type.Field("resourceName", &ResourceDataObject::resourceName)
        .Field("level", &ResourceDataObject::level)
        .Field("isShadowed", &ResourceDataObject::isShadowed)
        .Field("sourceLifeTime", &ResourceDataObject::sourceLifeTime)
        .Field("resourcesInHold", &ResourceDataObject::resourcesInHold);
}

void MergeTileMapData::Reflect(Engine::TypeBuilder<MergeTileMapData>& type)
{
    type.Field("instantiatedResources", &MergeTileMapData::instantiatedResources);
}

} // namespace Modules::Game::Merge
