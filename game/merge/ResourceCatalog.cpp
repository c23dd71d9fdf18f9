/*
 * Builds the table that turns a stored class name into its loaded class. Loading checks each class
 * against its file name, then hands the list to the same builder that serves classes made in code.
 */
#include "game/merge/ResourceCatalog.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "game/merge/ResourceClass.h"

#include <filesystem>

namespace Modules::Game::Merge {
ResourceCatalog ResourceCatalog::Load(Engine::ContentLibrary& library)
{
    std::vector<std::shared_ptr<const ResourceClass>> classes;
    for (const std::string& path : library.List(Folder)) {
        auto itemClass = library.Load<ResourceClass>(path);
        // "MergeResources/Flowers.json" must hold the class "Flowers".
        std::string stem = std::filesystem::path(path).filename().string();
        stem = stem.substr(0, stem.size() - std::string_view(".json").size());
        if (itemClass->name != stem)
            throw Engine::LoadError(path, "/name", "the file's own name \"" + stem + "\"");
        classes.push_back(std::move(itemClass));
    }
    return FromClasses(std::move(classes));
}

ResourceCatalog ResourceCatalog::FromClasses(std::vector<std::shared_ptr<const ResourceClass>> classes)
{
    ResourceCatalog catalog;
    catalog.classes = std::move(classes);
    // The map holds plain pointers, which stay valid because the shared pointers in the catalog's
    // list keep the classes alive. With two classes of one name, the first in the list is the one
    // found.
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
