/*
 * Reads a starter board from serialized data and rejects a board the game could not build.
 * Reflection binds the fields of one tile entry and of the whole list by name, and the list
 * carries a check that walks it entry by entry. For each filled tile the check loads the item
 * class named there, so a wrong name or level is reported with the exact path of the entry at
 * fault.
 */
#include "game/merge/MergeTileMapData.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Abbreviate.h"
#include "engine/reflection/FieldCodec.h"
#include "game/merge/ResourceCatalog.h"
#include "game/merge/ResourceClass.h"

namespace Modules::Game::Merge {

void ResourceDataObject::Reflect(Engine::TypeBuilder<ResourceDataObject>& type)
{
    type.Field("resourceName", &ResourceDataObject::resourceName)
        .Field("level", &ResourceDataObject::level)
        .Field("isShadowed", &ResourceDataObject::isShadowed)
        .Field("sourceLifeTime", &ResourceDataObject::sourceLifeTime)
        .Field("resourcesInHold", &ResourceDataObject::resourcesInHold);
}

namespace {

// Every item of the starter board is of a class in MergeResources/ at a level that class has, and a
// generator holds no negative count of products.
void CheckStarterBoard(const MergeTileMapData& board, Engine::LoadContext& context, const std::string& path)
{
    for (size_t i = 0; i < board.instantiatedResources.size(); ++i) {
        const ResourceDataObject& entry = board.instantiatedResources[i];
        const std::string entryPath = path + "/instantiatedResources/" + std::to_string(i);
        if (entry.IsEmpty())
            continue;
        const std::string& name = entry.resourceName;
        // The name is pasted into a file path below, so a separator or a leading dot must be
        // refused first; "../x" would otherwise point outside the class folder.
        if (name.find_first_of("/\\") != std::string::npos || name.starts_with('.'))
            context.Fail(entryPath + "/resourceName", "the name of an item class in " + std::string(ResourceCatalog::Folder));
        const std::string classPath = std::string(ResourceCatalog::Folder) + name + ".json";
        if (!context.GetLibrary().Exists(classPath))
            context.Fail(entryPath + "/resourceName", "the name of an item class (\"" + Engine::Abbreviate(name) +
                                                          "\" is not in " + ResourceCatalog::Folder + ")");
        // The cast gives null when the file holds some other kind of asset. The level check after
        // it dereferences the result, so it relies on Fail not returning.
        auto itemClass = std::dynamic_pointer_cast<const ResourceClass>(
            context.LoadAsset(classPath, entryPath + "/resourceName"));
        if (!itemClass)
            context.Fail(entryPath + "/resourceName", "the name of an item class");
        if (!itemClass->HasLevel(entry.level))
            context.Fail(entryPath + "/level", "a level from 1 to " + std::to_string(itemClass->GetTopLevel()) + " of " +
                                                   name);
        if (entry.resourcesInHold < 0)
            context.Fail(entryPath + "/resourcesInHold", "a count of 0 or more");
        // -1 passes as the mark of a fresh generator, so -2 is the first value refused.
        if (entry.sourceLifeTime < -1)
            context.Fail(entryPath + "/sourceLifeTime", "a count of 0 or more (or -1 for a fresh generator)");
    }
}

} // namespace

void MergeTileMapData::Reflect(Engine::TypeBuilder<MergeTileMapData>& type)
{
    type.Field("instantiatedResources", &MergeTileMapData::instantiatedResources).Check(CheckStarterBoard);
}

} // namespace Modules::Game::Merge
