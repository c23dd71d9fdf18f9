#include "game/merge/MergeTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/ResourceClass.h"

namespace Modules::Game::Merge {

void RegisterMergeTypes()
{
    using namespace Engine;
    RegisterAsset<ResourceClass>("ResourceClass");
    RegisterAsset<MergeTileMapData>("MergeTileMapData");
    RegisterAsset<MergeLevelDefinitions>("MergeLevelDefinitions");
}

} // namespace Modules::Game::Merge
