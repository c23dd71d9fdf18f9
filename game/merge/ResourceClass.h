#pragma once

#include "engine/content/Asset.h"
#include "game/merge/ResourceTier.h"

#include <string>
#include <vector>

namespace Modules::Game::Merge {

// One family of items that merge into each other level by level. Every class is a definition asset in
// content/MergeResources/, and its `name` equals its file name there (checked when the classes load),
// because tile records store the name and the board finds the class again by it.
class ResourceClass : public Engine::Asset {
public:
    std::string name;
    std::vector<ResourceTier> tiers; // element k is level k + 1; the count is the top level

    int GetTopLevel() const { return static_cast<int>(tiers.size()); }
    bool HasLevel(int level) const { return level >= 1 && level <= GetTopLevel(); }
    // The tier of a level; the level must exist.
    const ResourceTier& GetTier(int level) const { return tiers[static_cast<size_t>(level - 1)]; }
    const ResourceTier* FindTier(int level) const { return HasLevel(level) ? &GetTier(level) : nullptr; }

    static void Reflect(Engine::TypeBuilder<ResourceClass>& type);
};

} // namespace Modules::Game::Merge
