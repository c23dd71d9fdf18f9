#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Asset;
class ContentLibrary;
struct TypeInfo;

// State while one content file is parsed: its name (for messages), the library that loads what it
// refers to, and the file's local ids. Checks that need the whole file (does "@wrapper" exist, does
// its component have method X) are deferred until the file has been read.
class LoadContext {
public:
    LoadContext(ContentLibrary& library, std::string file, bool allowsLocalIds);

    const std::string& GetFile() const { return file; }
    ContentLibrary& GetLibrary() const { return library; }
    [[noreturn]] void Fail(const std::string& jsonPath, const std::string& expected) const;

    // Loads an asset that this file refers to.
    std::shared_ptr<const Asset> LoadAsset(const std::string& assetPath, const std::string& jsonPath);
    // Builds a definition written in place ({"type": ...}) at jsonPath of this file.
    std::shared_ptr<const Asset> LoadInlineAsset(const nlohmann::ordered_json& value, const std::string& jsonPath);

    struct LocalId {
        int index = -1;
        bool isDeclared = false;
        const TypeInfo* componentType = nullptr;           // null: the id names an object
        std::vector<const TypeInfo*> objectComponentTypes; // for object ids: the types on it
        std::string jsonPath;                              // where it was declared, or first referenced
    };

    bool AllowsLocalIds() const { return allowsLocalIds; }
    int DeclareId(const std::string& id, const TypeInfo* componentType, const std::string& jsonPath);
    void AddComponentTypeToObjectId(const std::string& id, const TypeInfo* componentType);
    // Returns the index the id will have; whether it exists is checked at the end of the file.
    int ReferenceId(const std::string& id, const std::string& jsonPath);
    const LocalId* FindId(const std::string& id) const;
    void Defer(std::function<void()> check) { deferred.push_back(std::move(check)); }
    // Runs the deferred checks; throws LoadError for the first that fails.
    void Finish();
    int GetIdCount() const { return nextIndex; }

private:
    ContentLibrary& library;
    std::string file;
    bool allowsLocalIds;
    std::unordered_map<std::string, LocalId> ids;
    int nextIndex = 0;
    std::vector<std::function<void()>> deferred;
};

} // namespace Engine
