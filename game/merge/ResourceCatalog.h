#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class ContentLibrary;
}

namespace Modules::Game::Merge {

class ResourceClass;

// Every item class of the game: the definition assets in the packaged folder "MergeResources/", loaded
// at once. Stored tile records name their class; the name is looked up here and never turned into a
// path, so stored text cannot make the game open another file.
class ResourceCatalog {
public:
    static constexpr const char* Folder = "MergeResources/";

    // Loads every class in the folder (sorted by file name). Throws LoadError for a broken file or a
    // class whose name differs from its file name.
    static ResourceCatalog Load(Engine::ContentLibrary& library);
    // A catalog of classes built in code (tests, benchmarks, the fuzz target).
    static ResourceCatalog FromClasses(std::vector<std::shared_ptr<const ResourceClass>> classes);

    const std::vector<std::shared_ptr<const ResourceClass>>& GetClasses() const { return classes; }
    const ResourceClass* FindByName(std::string_view name) const;

private:
    std::vector<std::shared_ptr<const ResourceClass>> classes;
    std::unordered_map<std::string, const ResourceClass*> byName;
};

} // namespace Modules::Game::Merge
