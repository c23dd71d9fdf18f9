/*
 * Loads the item classes from their folder, checks them and indexes them by name. Load stops at
 * the first broken class with a LoadError that gives the file and the place in it, then hands the
 * list to FromClasses, which builds the index. FromClasses does no checking itself, so classes
 * built in code must already keep the rules that Validate enforces.
 */
#include "game/merge/ResourceCatalog.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "game/merge/ResourceClass.h"

#include <filesystem>

namespace Modules::Game::Merge {
namespace {

// What the board relies on and the reflection cannot say: a class has tiers, a generator takes time
// to produce, and every product names a level its class has.
void Validate(const ResourceClass& itemClass, const std::string& path)
{
    if (itemClass.tiers.empty())
        throw Engine::LoadError(path, "/tiers", "at least one tier");
    for (size_t t = 0; t < itemClass.tiers.size(); ++t) {
        const ResourceTier& tier = itemClass.tiers[t];
        const std::string tierPath = "/tiers/" + std::to_string(t);
        // The production fields of a tier that is no generator are not checked, so they may hold
        // anything.
        if (!tier.isSource)
            continue;
        // Written as a negated comparison so that NaN is rejected along with zero and negative
        // times.
        if (!(tier.timeRequiredToProduce > 0.0f))
            throw Engine::LoadError(path, tierPath + "/timeRequiredToProduce", "a time above 0 seconds");
        if (tier.maxStorage < 0 || tier.sourceLifeTime < 0)
            throw Engine::LoadError(path, tierPath, "maxStorage and sourceLifeTime of 0 or more");
        for (size_t p = 0; p < tier.producedResources.size(); ++p) {
            const SourceProductionInfo& product = tier.producedResources[p];
            const std::string productPath = tierPath + "/producedResources/" + std::to_string(p);
            // The class must be known to exist before its levels can be asked for in the next
            // check.
            if (!product.producedResource)
                throw Engine::LoadError(path, productPath + "/producedResource", "an item class");
            if (!product.producedResource->HasLevel(product.producedResourceLevel))
                throw Engine::LoadError(path, productPath + "/producedResourceLevel", "a level of that class");
        }
    }
}

} // namespace

ResourceCatalog ResourceCatalog::Load(Engine::ContentLibrary& library)
{
    std::vector<std::shared_ptr<const ResourceClass>> classes;
    for (const std::string& path : library.List(Folder)) {
        auto itemClass = library.Load<ResourceClass>(path);
        // "MergeResources/Flowers.json" must hold the class "Flowers".
        std::string stem = std::filesystem::path(path).filename().string();
        // Cuts the 5 characters of the extension: "Flowers.json" has 12, which leaves the 7 of
        // "Flowers". Names shorter than the extension would break the subtraction.
        stem = stem.substr(0, stem.size() - std::string_view(".json").size());
        if (itemClass->name != stem)
            throw Engine::LoadError(path, "/name", "the file's own name \"" + stem + "\"");
        Validate(*itemClass, path);
        classes.push_back(std::move(itemClass));
    }
    return FromClasses(std::move(classes));
}

ResourceCatalog ResourceCatalog::FromClasses(std::vector<std::shared_ptr<const ResourceClass>> classes)
{
    ResourceCatalog catalog;
    catalog.classes = std::move(classes);
    // The first class wins when two share a name. The index holds raw pointers, which stay valid
    // because the catalog's own list shares ownership of the classes.
    for (const auto& itemClass : catalog.classes)
        catalog.byName.try_emplace(itemClass->name, itemClass.get());
    return catalog;
}

const ResourceClass* ResourceCatalog::FindByName(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

} // namespace Modules::Game::Merge
