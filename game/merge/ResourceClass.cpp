/*
 * Names the fields of an item class, its tiers and their products for the reflection layer. They
 * nest: a class lists tiers, and a tier lists products, each of which points to an item class and
 * one of its levels. Ranges are not checked here.
 */
#include "game/merge/ResourceClass.h"

#include "engine/reflection/FieldCodec.h"
#include "game/merge/MergeTileMapData.h"

namespace Modules::Game::Merge {

void SourceProductionInfo::Reflect(Engine::TypeBuilder<SourceProductionInfo>& type)
{
    type.Field("producedResource", &SourceProductionInfo::producedResource)
        .Field("producedResourceLevel", &SourceProductionInfo::producedResourceLevel);
}

void ResourceTier::Reflect(Engine::TypeBuilder<ResourceTier>& type)
{
    // The production fields are listed for every tier, though the board uses them only where
    // isSource is set.
    type.Field("sprite", &ResourceTier::sprite)
        .Field("shadowedSprite", &ResourceTier::shadowedSprite)
        .Field("color", &ResourceTier::color)
        .Field("name", &ResourceTier::name)
        .Field("isBasicItem", &ResourceTier::isBasicItem)
        .Field("xpByMerge", &ResourceTier::xpByMerge)
        .Field("isSource", &ResourceTier::isSource)
        .Field("producedResources", &ResourceTier::producedResources)
        .Field("timeRequiredToProduce", &ResourceTier::timeRequiredToProduce)
        .Field("maxStorage", &ResourceTier::maxStorage)
        .Field("sourceLifeTime", &ResourceTier::sourceLifeTime);
}

void ResourceClass::Reflect(Engine::TypeBuilder<ResourceClass>& type)
{
    type.Field("name", &ResourceClass::name).Field("tiers", &ResourceClass::tiers);
}

} // namespace Modules::Game::Merge
