/*
 * Turns the local ids of one content file into consecutive indexes, and passes errors and asset
 * loads on with the file's name attached. Declarations and references share one map, so whichever
 * comes first creates the entry and takes the next index. Finish belongs after the whole file has
 * been read, since only then is an undeclared id known to be an error.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"

namespace Engine {

LoadContext::LoadContext(ContentLibrary& library, std::string file, bool allowsLocalIds)
    : library(library), file(std::move(file)), allowsLocalIds(allowsLocalIds)
{
}

void LoadContext::Fail(const std::string& jsonPath, const std::string& expected) const
{
    throw LoadError(file, jsonPath, expected);
}

std::shared_ptr<const Asset> LoadContext::LoadAsset(const std::string& assetPath, const std::string& jsonPath)
{
    return library.LoadReferenced(assetPath, file, jsonPath);
}

std::shared_ptr<const Asset> LoadContext::LoadInlineAsset(const nlohmann::ordered_json& value, const std::string& jsonPath)
{
    return library.LoadInline(value, file, jsonPath);
}

int LoadContext::DeclareId(const std::string& id, const TypeInfo* componentType, const std::string& jsonPath)
{
    if (!allowsLocalIds)
        Fail(jsonPath, "no local id in a definition asset");
    if (id.empty() || id.starts_with('@'))
        Fail(jsonPath, "a local id without '@'");
    // Finds the entry an earlier reference made, or creates one with index -1. If "door" is
    // referenced first and gets 0, its later declaration keeps 0.
    LocalId& entry = ids[id];
    if (entry.isDeclared)
        Fail(jsonPath, "a unique local id (\"" + id + "\" is already used at " + entry.jsonPath + ")");
    if (entry.index < 0)
        entry.index = nextIndex++;
    entry.isDeclared = true;
    entry.componentType = componentType;
    entry.jsonPath = jsonPath;
    return entry.index;
}

// An unknown id is ignored, so DeclareId has to come first.
void LoadContext::AddComponentTypeToObjectId(const std::string& id, const TypeInfo* componentType)
{
    auto it = ids.find(id);
    if (it != ids.end())
        it->second.objectComponentTypes.push_back(componentType);
}

int LoadContext::ReferenceId(const std::string& id, const std::string& jsonPath)
{
    if (!allowsLocalIds)
        Fail(jsonPath, "no object reference in a definition asset");
    LocalId& entry = ids[id];
    if (entry.index < 0) {
        entry.index = nextIndex++;
        entry.jsonPath = jsonPath;
    }
    return entry.index;
}

const LoadContext::LocalId* LoadContext::FindId(const std::string& id) const
{
    auto it = ids.find(id);
    // An id that has only been referenced so far counts as not found.
    return it == ids.end() || !it->second.isDeclared ? nullptr : &it->second;
}

void LoadContext::Finish()
{
    // Runs before the deferred checks, so they can rely on every referenced id being declared.
    for (const auto& [id, entry] : ids)
        if (!entry.isDeclared)
            Fail(entry.jsonPath, "a known local id (\"@" + id + "\" is not declared in this file)");
    for (const auto& check : deferred)
        check();
    deferred.clear();
}

} // namespace Engine
