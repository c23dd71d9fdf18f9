/*
 * Builds a small, fixed set of merge item classes in memory, so tests need no content files for
 * them. One helper makes a class with numbered tiers, and another calls it three times, turns one
 * class into a generator of the other two, then fills the catalog and the level table. Each call
 * makes new class objects, so a test that edits its set leaves other sets alone.
 */
#pragma once

#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/ResourceCatalog.h"
#include "game/merge/ResourceClass.h"

#include "game/merge/ResourceDataObject.h"

#include <memory>
#include <ostream>
#include <string>

namespace Modules::Game::Merge {
// Readable test failures for tile records.
inline void PrintTo(const ResourceDataObject& tile, std::ostream* out)
{
    *out << "{\"" << tile.resourceName << "\" L" << tile.level << (tile.isShadowed ? " shadowed" : "") << " life "
         << tile.sourceLifeTime << " hold " << tile.resourcesInHold << " storage " << tile.sourceStorageCount << "}";
}
} // namespace Modules::Game::Merge

namespace Testing::Merge {

// A small set of item classes built in code:
//   Flower: 4 tiers (xp 1, 2, 3, 4), tier 1 basic;
//   Fruit: 3 tiers, tier 1 basic;
//   Pot: 2 generator tiers producing Flower 1 (and Fruit 1 at tier 2); 10 s per product, hold 3, life 5.
struct MergeClasses {
    std::shared_ptr<Modules::Game::Merge::ResourceClass> flower;
    std::shared_ptr<Modules::Game::Merge::ResourceClass> fruit;
    std::shared_ptr<Modules::Game::Merge::ResourceClass> pot;
    Modules::Game::Merge::ResourceCatalog catalog;
    Modules::Game::Merge::MergeLevelDefinitions levels;
};

inline std::shared_ptr<Modules::Game::Merge::ResourceClass> MakeClass(const std::string& name, int tierCount)
{
    // The loop index starts at 0 while names and xp start at 1: with "Fruit" and 3, tiers[0] is
    // "Fruit 1" with xp 1 and tiers[2] is "Fruit 3" with xp 3.
    auto itemClass = std::make_shared<Modules::Game::Merge::ResourceClass>();
    itemClass->name = name;
    for (int i = 0; i < tierCount; ++i) {
        Modules::Game::Merge::ResourceTier tier;
        tier.sprite = "emoji:" + name;
        tier.name = name + " " + std::to_string(i + 1);
        tier.xpByMerge = i + 1;
        tier.isBasicItem = i == 0;
        itemClass->tiers.push_back(tier);
    }
    return itemClass;
}

inline MergeClasses MakeMergeClasses()
{
    MergeClasses classes;
    classes.flower = MakeClass("Flower", 4);
    classes.fruit = MakeClass("Fruit", 3);
    classes.pot = MakeClass("Pot", 2);
    for (auto& tier : classes.pot->tiers) {
        // Undoes the basic flag that MakeClass put on the first tier; the xp values 1 and 2 stay.
        tier.isBasicItem = false;
        tier.isSource = true;
        tier.timeRequiredToProduce = 10.0f;
        tier.maxStorage = 3;
        tier.sourceLifeTime = 5;
        // The flower class must already exist here, since the product entry is made from its
        // pointer.
        tier.producedResources = { { classes.flower, 1 } };
    }
    // Index 1 is tier 2, the only one with a second product.
    classes.pot->tiers[1].producedResources.push_back({ classes.fruit, 1 });
    classes.catalog = Modules::Game::Merge::ResourceCatalog::FromClasses({ classes.flower, classes.fruit, classes.pot });
    classes.levels.levels = { { 10, 5 }, { 20, 7 }, { 30, 9 } };
    return classes;
}

} // namespace Testing::Merge
