#pragma once

#include "engine/core/Color.h"
#include "game/merge/SourceProductionInfo.h"

#include <string>
#include <vector>

namespace Modules::Game::Merge {

// One level of an item class. The sprite fields name art in content ("emoji:🌷"); an empty
// shadowedSprite means the normal picture is tinted grey while the item is shadowed.
struct ResourceTier {
    std::string sprite;
    std::string shadowedSprite;
    Engine::Color color = Engine::Color::White();
    std::string name;                                    // display name; the board never reads it
    bool isBasicItem = false;                            // the supply hands out items of this tier
    int xpByMerge = 0;                                   // XP for creating an item of this tier by a merge
    bool isSource = false;                               // items of this tier are generators
    std::vector<SourceProductionInfo> producedResources; // drawn uniformly; a repeated entry is likelier
    float timeRequiredToProduce = 1.0f;                  // seconds for one product
    int maxStorage = 0;                                  // most products waiting at once
    int sourceLifeTime = 0;                              // products over the generator's life

    static void Reflect(Engine::TypeBuilder<ResourceTier>& type);
};

} // namespace Modules::Game::Merge
