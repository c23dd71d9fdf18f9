#include "engine/content/ContentLibrary.h"

#include "engine/content/ContentJson.h"
#include "engine/content/InstantiateContext.h"
#include "engine/content/LoadContext.h"
#include "engine/content/LoadError.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneFileParser.h"
#include "engine/core/Abbreviate.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonLimits.h"
#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

namespace Engine {
namespace {

// The suffix is compared with the end of the normalized path, so it can span several dots, as
// ".prefab.json" does.
struct LoaderEntry {
    std::string suffix;
    ContentLibrary::Loader loader;
};

// A function-local static is built on first use, so AddLoader works even when called during static
// initialization of another source file.
std::vector<LoaderEntry>& Loaders()
{
    static std::vector<LoaderEntry> loaders;
    return loaders;
}

// Returns a reference to the pointer so SetCurrent can assign through it. It is null until a
// library is installed.
ContentLibrary*& CurrentLibrary()
{
    static ContentLibrary* library = nullptr;
    return library;
}

// A definition {"type": "ClassName", ...fields}, read from a file of its own or written in place
// inside another file at `path`.
std::shared_ptr<Asset> BuildDefinition(const Json& document, LoadContext& context, const std::string& path)
{
    if (!document.is_object())
        context.Fail(path, "an object {\"type\": ...}");
    if (!document.contains("type") || !document["type"].is_string())
        context.Fail(path + "/type", "a definition type name");
    const std::string typeName = document["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().FindByName(typeName);
    if (!type || type->kind != TypeKind::Asset || !type->createAsset)
        context.Fail(path + "/type", "a known definition type (\"" + Abbreviate(typeName) + "\" is not one)");
    std::vector<FieldApply> fields;
    CompileFields(*type, document, context, path, fields, { "type" });
    context.Finish();
    std::unique_ptr<Asset> asset = type->createAsset();
    InstantiateContext noIds(0);
    for (const FieldApply& apply : fields)
        apply(asset.get(), noIds);
    // The definition's own rules, its bases' first.
    std::vector<const TypeInfo*> lineage;
    for (const TypeInfo* level = type; level; level = level->GetBase())
        lineage.insert(lineage.begin(), level);
    for (const TypeInfo* level : lineage)
        for (const DefinitionCheck& check : level->checks)
            check(asset.get(), context, path);
    return std::shared_ptr<Asset>(std::move(asset));
}

std::shared_ptr<Asset> LoadDefinitionFile(ContentLibrary& library, const std::string& path)
{
    const Json document = ReadContentJson(library, path);
    LoadContext context(library, path, false);
    return BuildDefinition(document, context, "");
}

bool RegisterBuiltInLoaders()
{
    ContentLibrary::AddLoader(".prefab.json", LoadSceneFile);
    ContentLibrary::AddLoader(".scene.json", LoadSceneFile);
    ContentLibrary::AddLoader(".json", LoadDefinitionFile);
    return true;
}

// The static makes registration happen once, when the first library is constructed. A custom
// loader for one of these three suffixes must be added after that, or the built-in one replaces
// it.
void EnsureBuiltInLoaders()
{
    static const bool registered = RegisterBuiltInLoaders();
    (void)registered;
}

} // namespace

void CompileFields(const TypeInfo& type, const Json& value, LoadContext& context, const std::string& path,
                   std::vector<FieldApply>& fields, std::initializer_list<std::string_view> reserved)
{
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (std::find(reserved.begin(), reserved.end(), it.key()) != reserved.end())
            continue;
        const FieldInfo* field = type.FindField(it.key());
        if (!field)
            context.Fail(path + "/" + it.key(), "a field of " + type.name);
        fields.push_back(field->compile(it.value(), context, path + "/" + it.key()));
    }
}

Json ReadContentJson(ContentLibrary& library, const std::string& path)
{
    if (std::optional<Json> ahead = library.TakeParsedAhead(path))
        return std::move(*ahead);
    if (library.IsTooLarge(path))
        throw LoadError(path, "", "a file of at most " + std::to_string(JsonLimits::MaxBytes / (1024 * 1024)) + " MiB");
    const std::optional<std::string> text = library.ReadText(path);
    if (!text)
        throw LoadError(path, "", "a readable file");
    JsonDocumentResult parsed = ParseJsonDocument(*text);
    if (!parsed.IsOk())
        throw LoadError(path, parsed.jsonPath, parsed.expected);
    return std::move(parsed.value);
}

// Reading and parsing the content files is most of the start's work and needs nothing but the
// file's text, so while LoadEverything builds the assets one by one on its own thread, a few workers
// read and parse the files ahead, in the order of the list. The loading thread takes a file's
// document when it comes to it: it waits for a file a worker is parsing right now, and reads one no
// worker has started itself. A file that cannot be read or parsed is left to the loading thread,
// which reads it again and reports the fault as it always did.
struct ContentLibrary::ParseAhead {
    enum class State { Waiting,
                       Parsing,
                       Done };
    struct Entry {
        std::string path;
        State state = State::Waiting; // guarded by the mutex
        std::optional<Json> document; // set when parsed, until taken
    };

    ParseAhead(const ContentLibrary& library, const std::vector<std::string>& paths) : library(library)
    {
        entries.reserve(paths.size());
        for (const std::string& path : paths) {
            index.emplace(path, entries.size());
            entries.push_back({ path });
        }
        // The browser build without threads parses everything on the loading thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        const unsigned workerCount = 0;
#else
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned workerCount = std::min(cores > 1 ? cores - 1 : 0u, MaxWorkers);
#endif
        for (unsigned i = 0; i < workerCount; ++i) {
            try {
                workers.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: those running (or none) will do
            }
        }
    }

    ~ParseAhead()
    {
        {
            std::lock_guard lock(mutex);
            isStopping = true;
        }
        for (std::thread& worker : workers)
            worker.join();
    }

    ParseAhead(const ParseAhead&) = delete;
    ParseAhead& operator=(const ParseAhead&) = delete;

    std::optional<Json> Take(const std::string& path)
    {
        const auto found = index.find(path);
        if (found == index.end())
            return std::nullopt;
        Entry& entry = entries[found->second];
        std::unique_lock lock(mutex);
        if (entry.state == State::Waiting) {
            entry.state = State::Done; // no worker starts it now; the caller reads it itself
            return std::nullopt;
        }
        parsed.wait(lock, [&] { return entry.state == State::Done; });
        return std::exchange(entry.document, std::nullopt);
    }

private:
    static constexpr unsigned MaxWorkers = 3;

    void Work()
    {
        for (;;) {
            Entry* entry = nullptr;
            {
                std::lock_guard lock(mutex);
                while (next < entries.size() && entries[next].state != State::Waiting)
                    ++next;
                if (isStopping || next == entries.size())
                    return;
                entry = &entries[next++];
                entry->state = State::Parsing;
            }
            std::optional<Json> document;
            try {
                document = Parse(entry->path);
            } catch (...) {
                // Out of memory, say: the loading thread reads the file itself and meets it there.
            }
            {
                std::lock_guard lock(mutex);
                entry->document = std::move(document);
                entry->state = State::Done;
            }
            parsed.notify_all();
        }
    }

    std::optional<Json> Parse(const std::string& path) const
    {
        if (library.IsTooLarge(path))
            return std::nullopt;
        const std::optional<std::string> text = library.ReadText(path);
        if (!text)
            return std::nullopt;
        JsonDocumentResult result = ParseJsonDocument(*text);
        if (!result.IsOk())
            return std::nullopt;
        return std::move(result.value);
    }

    const ContentLibrary& library;
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> index;
    std::mutex mutex;
    std::condition_variable parsed;
    size_t next = 0; // the first entry a worker may still start; guarded by the mutex
    bool isStopping = false;
    std::vector<std::thread> workers;
};

ContentLibrary::ContentLibrary(std::filesystem::path root) : root(std::move(root)) { EnsureBuiltInLoaders(); }

ContentLibrary::~ContentLibrary() = default;

std::optional<Json> ContentLibrary::TakeParsedAhead(const std::string& path)
{
    return parseAhead ? parseAhead->Take(path) : std::nullopt;
}

// Suffixes stay unique: adding one that exists replaces its loader for all libraries.
void ContentLibrary::AddLoader(std::string suffix, Loader loader)
{
    auto& loaders = Loaders();
    for (LoaderEntry& entry : loaders)
        if (entry.suffix == suffix) {
            entry.loader = std::move(loader);
            return;
        }
    loaders.push_back({ std::move(suffix), std::move(loader) });
}

// Returns an empty path for anything refused, which callers must test for. The check works on the
// text of the path alone and does not need the file to exist.
std::filesystem::path ContentLibrary::Resolve(std::string_view path) const
{
    // Content paths are relative to the content root and never leave it.
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute())
        return {};
    // Normalizing moves any surplus ".." to the front, so testing the first element is enough:
    // "a/../b.json" becomes "b.json" and passes, "a/../../b.json" becomes "../b.json" and is
    // refused.
    const std::filesystem::path normal = relative.lexically_normal();
    if (normal.empty() || *normal.begin() == "..")
        return {};
    return root / normal;
}

bool ContentLibrary::IsTooLarge(std::string_view path) const
{
    const std::filesystem::path full = Resolve(path);
    std::error_code error;
    const std::uintmax_t size = full.empty() ? 0 : std::filesystem::file_size(full, error);
    return !error && size > JsonLimits::MaxBytes;
}

bool ContentLibrary::Exists(std::string_view path) const
{
    const std::filesystem::path full = Resolve(path);
    std::error_code error;
    // The overload with an error code turns file system errors into false instead of an exception.
    return !full.empty() && std::filesystem::is_regular_file(full, error);
}

// Gives nullopt when the path is refused or the file does not open. An empty file gives an empty
// string, which ParseJsonFile then reports as invalid JSON. Binary mode keeps line endings as
// stored.
std::optional<std::string> ContentLibrary::ReadText(std::string_view path) const
{
    const std::filesystem::path full = Resolve(path);
    if (full.empty())
        return std::nullopt;
    std::ifstream file(full, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::shared_ptr<const Asset> ContentLibrary::Load(std::string_view path)
{
    // Different spellings of a path must give one key, or a file would be loaded twice:
    // "ui/./a.json" and "ui/a.json" both become "ui/a.json".
    const std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    if (Resolve(key).empty())
        throw LoadError(std::string(path), "", "a path inside the content folder");
    if (!Exists(key))
        throw LoadError(key, "", "an existing content file");
    // A file is in this set while its loader runs and enters the cache only afterwards. If A
    // refers to B and B back to A, the second request for A misses the cache and stops here rather
    // than recursing without end.
    if (loading.contains(key))
        throw LoadError(key, "", "no reference cycle (the file refers back to itself)");

    // The longest suffix wins: "a.scene.json" ends with both ".json" (5 characters) and
    // ".scene.json" (11), and the second is chosen.
    const LoaderEntry* best = nullptr;
    for (const LoaderEntry& entry : Loaders())
        if (key.ends_with(entry.suffix) && (!best || entry.suffix.size() > best->suffix.size()))
            best = &entry;
    if (!best)
        throw LoadError(key, "", "a known kind of content file");

    loading.insert(key);
    std::shared_ptr<Asset> asset;
    // The mark has to be removed on failure too, or a later attempt to load the file would be
    // reported as a reference cycle.
    try {
        asset = best->loader(*this, key);
    } catch (...) {
        loading.erase(key);
        throw;
    }
    loading.erase(key);
    // The path is set before the asset is shared, since callers receive it as const. A loader must
    // therefore return an asset or throw, never null.
    asset->path = key;
    cache[key] = asset;
    return asset;
}

// Repeats the checks of Load so that a bad reference is blamed on the referring file and member
// instead of the target. Errors inside the target still name the target.
std::shared_ptr<const Asset> ContentLibrary::LoadReferenced(const std::string& path, const std::string& fromFile,
                                                            const std::string& jsonPath)
{
    const std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    if (Resolve(key).empty())
        throw LoadError(fromFile, jsonPath, "a path inside the content folder (\"" + path + "\")");
    // A cached asset needs no file on disk any more, so the existence check is skipped for it.
    if (!cache.contains(key) && !Exists(key))
        throw LoadError(fromFile, jsonPath, "an existing asset (\"" + path + "\" is missing)");
    if (loading.contains(key))
        throw LoadError(fromFile, jsonPath, "no reference cycle (\"" + path + "\" refers back to this file)");
    return Load(key);
}

std::shared_ptr<const Asset> ContentLibrary::LoadInline(const Json& value, const std::string& fromFile,
                                                        const std::string& jsonPath)
{
    // A context of its own: a definition never refers to scene objects, also when it sits inside a
    // template that does.
    LoadContext context(*this, fromFile, false);
    std::shared_ptr<Asset> asset = BuildDefinition(value, context, jsonPath);
    asset->path = fromFile + "#" + jsonPath;
    return asset;
}

// Lists one folder without descending into subfolders; a missing folder gives an empty list. The
// results are relative to the content root and in the same form as cache keys, so "levels" with
// "a.json" gives "levels/a.json", ready for Load.
std::vector<std::string> ContentLibrary::List(std::string_view folder, std::string_view suffix) const
{
    std::vector<std::string> result;
    // Resolve refuses an empty path, so the root itself is handled separately.
    const std::filesystem::path full = folder.empty() ? root : Resolve(folder);
    std::error_code error;
    if (full.empty() || !std::filesystem::is_directory(full, error))
        return result;
    for (const auto& entry : std::filesystem::directory_iterator(full, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        if (name.ends_with(suffix))
            result.push_back((std::filesystem::path(folder) / name).lexically_normal().generic_string());
    }
    // Directory iteration has no guaranteed order; sorting makes the result repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

void ContentLibrary::LoadEverything()
{
    std::vector<std::string> files;
    std::error_code error;
    // The walk yields the root joined with the names below it, so the content path is the walked
    // path with the root taken off, lexically: std::filesystem::relative would resolve both paths on
    // disk, a handful of system calls per file at every start.
    const std::filesystem::path base = root.has_filename() ? root : root.parent_path();
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error)
            break;
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(base).generic_string());
    }
    std::sort(files.begin(), files.end());
    // The workers stop (and are joined) when the last file is built, or at the first broken one.
    struct Finish {
        std::unique_ptr<ParseAhead>& parseAhead;
        ~Finish() { parseAhead.reset(); }
    } finish{ parseAhead };
    parseAhead = std::make_unique<ParseAhead>(*this, files);
    for (const std::string& file : files)
        Load(file);
}

void ContentLibrary::FailWrongKind(std::string_view path) const
{
    throw LoadError(std::string(path), "", "an asset of another kind");
}

// Requires an installed library, which the assert checks only in builds without NDEBUG. Code that
// can run without one should use FindCurrent and test for null.
ContentLibrary& ContentLibrary::Current()
{
    assert(CurrentLibrary() && "no content library installed");
    return *CurrentLibrary();
}

ContentLibrary* ContentLibrary::FindCurrent() { return CurrentLibrary(); }

// Stores the pointer without owning it, so the library must outlive its use through Current.
// Passing null uninstalls it.
void ContentLibrary::SetCurrent(ContentLibrary* library) { CurrentLibrary() = library; }

} // namespace Engine
