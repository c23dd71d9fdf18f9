#pragma once

#include "engine/content/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// Loads content files by content-relative path and caches them, so every reference to one file gets
// the same asset. Errors throw LoadError naming the file, the JSON path and what was expected; the
// game loads everything before its first frame, so a broken file stops it at start.
class ContentLibrary {
public:
    // Reads a file's text (already parsed JSON for .json files) into an asset; throws LoadError.
    using Loader = std::function<std::shared_ptr<Asset>(ContentLibrary& library, const std::string& path)>;

    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    const std::filesystem::path& GetRoot() const { return root; }

    std::shared_ptr<const Asset> Load(std::string_view path);
    template <class A>
    std::shared_ptr<const A> Load(std::string_view path)
    {
        auto asset = std::dynamic_pointer_cast<const A>(Load(path));
        if (!asset)
            FailWrongKind(path);
        return asset;
    }
    // Loads an asset that another file refers to: errors name the referring file and JSON path.
    std::shared_ptr<const Asset> LoadReferenced(const std::string& path, const std::string& fromFile,
                                                const std::string& jsonPath);

    // Builds a definition written in place of a reference ({"type": ..., fields}) inside another
    // file. It is not cached: it belongs to the file that holds it, and its path names that file and
    // the JSON path ("story/chapter1.json#/quests/0/steps/2"). Errors name the holding file and path.
    std::shared_ptr<const Asset> LoadInline(const nlohmann::ordered_json& value, const std::string& fromFile,
                                            const std::string& jsonPath);

    bool Exists(std::string_view path) const;
    // True when the file is larger than any JSON text the game reads (JsonLimits::MaxBytes).
    bool IsTooLarge(std::string_view path) const;
    std::optional<std::string> ReadText(std::string_view path) const;
    // Content-relative paths of the files directly in a folder whose names end with the suffix, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix = ".json") const;
    // Loads every JSON file below the root: the check the game and the content validator run at start.
    // The files are read and parsed ahead on a few worker threads while this thread builds the
    // assets in order, so a broken file is reported exactly as when each is read in turn.
    void LoadEverything();
    // The JSON document of a file when a worker has read and parsed it ahead (taken out: it is handed
    // over once); none when no worker has, or the file could not be read or parsed (the caller reads
    // it itself then, and reports the fault). Used by the readers of content files.
    std::optional<nlohmann::ordered_json> TakeParsedAhead(const std::string& path);
    size_t GetCachedCount() const { return cache.size(); }

    // A loader for files whose names end with the suffix; the longest matching suffix wins.
    static void AddLoader(std::string suffix, Loader loader);

    // The library the game runs on; installed by the runtime.
    static ContentLibrary& Current();
    static ContentLibrary* FindCurrent();
    static void SetCurrent(ContentLibrary* library);

private:
    [[noreturn]] void FailWrongKind(std::string_view path) const;
    std::filesystem::path Resolve(std::string_view path) const; // empty when it leaves the root

    struct ParseAhead; // the worker threads of LoadEverything and the documents they parsed

    std::filesystem::path root;
    std::unique_ptr<ParseAhead> parseAhead;
    std::unordered_map<std::string, std::shared_ptr<const Asset>> cache;
    std::set<std::string> loading; // files being loaded now, to catch reference cycles
};

} // namespace Engine
