#include "engine/content/ContentLibrary.h"

#include "engine/content/ContentJson.h"
#include "engine/content/LoadContext.h"
#include "engine/content/LoadError.h"
#include "engine/content/Prefab.h"
#include "engine/content/InstantiateContext.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonLimits.h"
#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Engine {
namespace {

struct LoaderEntry {
    std::string suffix;
    ContentLibrary::Loader loader;
};

std::vector<LoaderEntry>& Loaders()
{
    static std::vector<LoaderEntry> loaders;
    return loaders;
}

ContentLibrary*& CurrentLibrary()
{
    static ContentLibrary* library = nullptr;
    return library;
}

bool IsInt(const Json& value)
{
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
           value.get<long long>() <= std::numeric_limits<int>::max();
}

// A number of a content file as a float: a double beyond the float's range has no float value.
float ReadFloat(const Json& value, LoadContext& context, const std::string& path)
{
    const double number = value.get<double>();
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
        context.Fail(path, "a number within the range of a float");
    return static_cast<float>(number);
}

void RequireMembers(const Json& value, LoadContext& context, const std::string& path,
                    std::initializer_list<std::string_view> allowed)
{
    for (auto it = value.begin(); it != value.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            std::string list;
            for (std::string_view name : allowed)
                list += (list.empty() ? "" : ", ") + std::string(name);
            context.Fail(path + "/" + it.key(), "one of " + list);
        }
}

glm::vec3 ReadVector(const Json& value, LoadContext& context, const std::string& path)
{
    if (!value.is_array() || (value.size() != 2 && value.size() != 3))
        context.Fail(path, "an array of 2 or 3 numbers");
    glm::vec3 result(0.0f);
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number())
            context.Fail(path + "/" + std::to_string(i), "a number");
        result[static_cast<int>(i)] = ReadFloat(value[i], context, path + "/" + std::to_string(i));
    }
    return result;
}

void ApplyFields(const TypeInfo& type, const Json& value, LoadContext& context, const std::string& path,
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

void ParseObject(const Json& value, LoadContext& context, const std::string& path, PrefabObject& object)
{
    if (!value.is_object())
        context.Fail(path, "an object");
    RequireMembers(value, context, path,
                   { "name", "id", "active", "layer", "position", "rotation", "scale", "prefab", "components", "children" });
    std::string objectId;
    if (value.contains("prefab")) {
        const Json& reference = value["prefab"];
        if (!reference.is_string())
            context.Fail(path + "/prefab", "a template path");
        auto nested = std::dynamic_pointer_cast<const Prefab>(context.LoadAsset(reference.get<std::string>(), path + "/prefab"));
        if (!nested || nested->isScene)
            context.Fail(path + "/prefab", "a template (.prefab.json)");
        object.nested = nested;
    }
    if (value.contains("name")) {
        if (!value["name"].is_string())
            context.Fail(path + "/name", "a string");
        object.name = value["name"].get<std::string>();
    } else if (!object.nested) {
        context.Fail(path, "a member \"name\"");
    }
    if (value.contains("id")) {
        if (!value["id"].is_string())
            context.Fail(path + "/id", "a string");
        objectId = value["id"].get<std::string>();
        object.localIndex = context.DeclareId(objectId, nullptr, path + "/id");
        if (object.nested)
            for (const PrefabComponent& component : object.nested->GetRoot().components)
                context.AddComponentTypeToObjectId(objectId, component.type);
    }
    if (value.contains("active")) {
        if (!value["active"].is_boolean())
            context.Fail(path + "/active", "a boolean");
        object.active = value["active"].get<bool>();
    }
    if (value.contains("layer")) {
        if (!IsInt(value["layer"]))
            context.Fail(path + "/layer", "an integer");
        object.layer = value["layer"].get<int>();
    }
    if (value.contains("position"))
        object.position = ReadVector(value["position"], context, path + "/position");
    if (value.contains("rotation"))
        object.rotation = ReadVector(value["rotation"], context, path + "/rotation");
    if (value.contains("scale"))
        object.scale = ReadVector(value["scale"], context, path + "/scale");

    if (value.contains("components")) {
        const Json& components = value["components"];
        if (!components.is_array())
            context.Fail(path + "/components", "an array");
        for (size_t i = 0; i < components.size(); ++i) {
            const Json& entry = components[i];
            const std::string entryPath = path + "/components/" + std::to_string(i);
            if (!entry.is_object())
                context.Fail(entryPath, "a component object");
            if (!entry.contains("type") || !entry["type"].is_string())
                context.Fail(entryPath + "/type", "a component type name");
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Global().FindByName(typeName);
            if (!type || type->kind != TypeKind::Component)
                context.Fail(entryPath + "/type", "a known component type (\"" + Abbreviate(typeName) + "\" is not one)");
            if (!type->createComponent)
                context.Fail(entryPath + "/type", "a concrete component type (\"" + Abbreviate(typeName) + "\" is abstract)");
            PrefabComponent component;
            component.type = type;
            if (entry.contains("id")) {
                if (!entry["id"].is_string())
                    context.Fail(entryPath + "/id", "a string");
                component.localIndex = context.DeclareId(entry["id"].get<std::string>(), type, entryPath + "/id");
            }
            if (!objectId.empty())
                context.AddComponentTypeToObjectId(objectId, type);
            ApplyFields(*type, entry, context, entryPath, component.fields, { "type", "id" });
            object.components.push_back(std::move(component));
        }
    }
    if (value.contains("children")) {
        const Json& children = value["children"];
        if (!children.is_array())
            context.Fail(path + "/children", "an array");
        object.children.resize(children.size());
        for (size_t i = 0; i < children.size(); ++i)
            ParseObject(children[i], context, path + "/children/" + std::to_string(i), object.children[i]);
    }
}

std::shared_ptr<Asset> LoadPrefabFile(ContentLibrary& library, const std::string& path)
{
    const Json document = ReadContentJson(library, path);
    LoadContext context(library, path, true);
    auto prefab = std::make_shared<Prefab>();
    if (!document.is_object())
        context.Fail("", "an object");
    prefab->isScene = path.ends_with(".scene.json");
    if (prefab->isScene) {
        RequireMembers(document, context, "", { "objects" });
        if (!document.contains("objects") || !document["objects"].is_array())
            context.Fail("/objects", "an array of objects");
        const Json& objects = document["objects"];
        prefab->roots.resize(objects.size());
        for (size_t i = 0; i < objects.size(); ++i)
            ParseObject(objects[i], context, "/objects/" + std::to_string(i), prefab->roots[i]);
    } else {
        RequireMembers(document, context, "", { "root" });
        if (!document.contains("root"))
            context.Fail("/root", "a root object");
        prefab->roots.resize(1);
        ParseObject(document["root"], context, "/root", prefab->roots[0]);
    }
    context.Finish();
    prefab->localIdCount = context.GetIdCount();
    return prefab;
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
    ApplyFields(*type, document, context, path, fields, { "type" });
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
    ContentLibrary::AddLoader(".prefab.json", LoadPrefabFile);
    ContentLibrary::AddLoader(".scene.json", LoadPrefabFile);
    ContentLibrary::AddLoader(".json", LoadDefinitionFile);
    return true;
}

void EnsureBuiltInLoaders()
{
    static const bool registered = RegisterBuiltInLoaders();
    (void)registered;
}

} // namespace

Json ReadContentJson(ContentLibrary& library, const std::string& path)
{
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

ContentLibrary::ContentLibrary(std::filesystem::path root) : root(std::move(root)) { EnsureBuiltInLoaders(); }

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

std::filesystem::path ContentLibrary::Resolve(std::string_view path) const
{
    // Content paths are relative to the content root and never leave it.
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute())
        return {};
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
    return !full.empty() && std::filesystem::is_regular_file(full, error);
}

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
    const std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    if (Resolve(key).empty())
        throw LoadError(std::string(path), "", "a path inside the content folder");
    if (!Exists(key))
        throw LoadError(key, "", "an existing content file");
    if (loading.contains(key))
        throw LoadError(key, "", "no reference cycle (the file refers back to itself)");

    const LoaderEntry* best = nullptr;
    for (const LoaderEntry& entry : Loaders())
        if (key.ends_with(entry.suffix) && (!best || entry.suffix.size() > best->suffix.size()))
            best = &entry;
    if (!best)
        throw LoadError(key, "", "a known kind of content file");

    loading.insert(key);
    std::shared_ptr<Asset> asset;
    try {
        asset = best->loader(*this, key);
    } catch (...) {
        loading.erase(key);
        throw;
    }
    loading.erase(key);
    asset->path = key;
    cache[key] = asset;
    return asset;
}

std::shared_ptr<const Asset> ContentLibrary::LoadReferenced(const std::string& path, const std::string& fromFile,
                                                            const std::string& jsonPath)
{
    const std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    if (Resolve(key).empty())
        throw LoadError(fromFile, jsonPath, "a path inside the content folder (\"" + path + "\")");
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

std::vector<std::string> ContentLibrary::List(std::string_view folder, std::string_view suffix) const
{
    std::vector<std::string> result;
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
    std::sort(result.begin(), result.end());
    return result;
}

void ContentLibrary::LoadEverything()
{
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error)
            break;
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        Load(file);
}

void ContentLibrary::FailWrongKind(std::string_view path) const
{
    throw LoadError(std::string(path), "", "an asset of another kind");
}

ContentLibrary& ContentLibrary::Current()
{
    assert(CurrentLibrary() && "no content library installed");
    return *CurrentLibrary();
}

ContentLibrary* ContentLibrary::FindCurrent() { return CurrentLibrary(); }

void ContentLibrary::SetCurrent(ContentLibrary* library) { CurrentLibrary() = library; }

} // namespace Engine
