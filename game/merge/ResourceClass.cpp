/*
 * Binds the authored fields of item classes, their tiers and their products to the structs, and
 * attaches a check that judges a class as a whole. The check walks the tiers in order and reports
 * a broken rule with the path of the offending field, so an author can find the spot in the file.
 */
#include "game/merge/ResourceClass.h"

#include "engine/reflection/FieldCodec.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/ResourceCatalog.h"

#include <filesystem>

namespace Modules::Game::Merge {

void SourceProductionInfo::Reflect(Engine::TypeBuilder<SourceProductionInfo>& type)
{
    type.Field("producedResource", &SourceProductionInfo::producedResource)
        .Field("producedResourceLevel", &SourceProductionInfo::producedResourceLevel);
}

// The check below repeats several of these field names in its error paths, so a renamed field has
// to change in both places.
void ResourceTier::Reflect(Engine::TypeBuilder<ResourceTier>& type)
{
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

namespace {

// What the board relies on and the fields alone cannot say: a class has tiers, merges never take XP
// away, a generator takes time to produce and names products its classes have.
void CheckResourceClass(const ResourceClass& itemClass, Engine::LoadContext& context, const std::string& path)
{
    // "MergeResources/Flowers.json" must hold the class "Flowers": tile records store the name and
    // the board finds the class again by it.
    const std::string file = context.GetFile();
    // An empty path means the class is the root of its file. A class nested inside another asset,
    // or kept in another folder, has no file name to match and skips this rule.
    if (path.empty() && file.starts_with(ResourceCatalog::Folder)) {
        const std::string stem = std::filesystem::path(file).stem().string();
        if (itemClass.name != stem)
            context.Fail("/name", "the file's own name \"" + stem + "\"");
    }
    if (itemClass.tiers.empty())
        context.Fail(path + "/tiers", "at least one tier");
    // Error paths count tiers from 0 while levels count from 1: "/tiers/2/xpByMerge" belongs to
    // level 3.
    for (size_t t = 0; t < itemClass.tiers.size(); ++t) {
        const ResourceTier& tier = itemClass.tiers[t];
        const std::string tierPath = path + "/tiers/" + std::to_string(t);
        if (tier.xpByMerge < 0)
            context.Fail(tierPath + "/xpByMerge", "an XP of 0 or more");
        // The remaining rules concern generators only, so other tiers may leave those fields at
        // any value.
        if (!tier.isSource)
            continue;
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // rejected along with 0 and negative times.
        if (!(tier.timeRequiredToProduce > 0.0f))
            context.Fail(tierPath + "/timeRequiredToProduce", "a time above 0 seconds");
        if (tier.maxStorage < 0)
            context.Fail(tierPath + "/maxStorage", "a storage of 0 or more");
        if (tier.sourceLifeTime < 0)
            context.Fail(tierPath + "/sourceLifeTime", "a lifetime of 0 or more products");
        for (size_t p = 0; p < tier.producedResources.size(); ++p) {
            const SourceProductionInfo& product = tier.producedResources[p];
            const std::string productPath = tierPath + "/producedResources/" + std::to_string(p);
            // The level rule that follows dereferences this class, so it relies on a failure here
            // ending the check. The order of the two must stay.
            if (!product.producedResource)
                context.Fail(productPath + "/producedResource", "an item class");
            if (!product.producedResource->HasLevel(product.producedResourceLevel))
                context.Fail(productPath + "/producedResourceLevel",
                             "a level from 1 to " + std::to_string(product.producedResource->GetTopLevel()) +
                                 " of " + product.producedResource->name);
        }
    }
}

} // namespace

void ResourceClass::Reflect(Engine::TypeBuilder<ResourceClass>& type)
{
    type.Field("name", &ResourceClass::name).Field("tiers", &ResourceClass::tiers).Check(CheckResourceClass);
}

} // namespace Modules::Game::Merge
