/*
 * Parses a scene or template file into a Prefab that can be instantiated later. LoadSceneFile
 * checks the outer shape and lets ParseObject fill one PrefabObject per root, recursing into
 * children and loading nested templates on the way. A single LoadContext serves the whole file, so
 * ids are unique across all its roots and may be used before they are declared. Each check ends in
 * LoadContext::Fail, which throws, so the code after it can take the value as valid.
 */
#include "engine/content/SceneFileParser.h"

#include "engine/content/ContentJson.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Prefab.h"
#include "engine/core/Abbreviate.h"
#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// True for a whole number that fits an int; 1.0 is stored as floating point and is refused.
// Unsigned values are compared as unsigned first, because 18446744073709551615 read as long long
// would become -1 and pass the range test.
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
    // Written as a negated <= so that NaN, which fails every comparison, is refused too. 1e39
    // fails because the largest float is about 3.4e38.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
        context.Fail(path, "a number within the range of a float");
    return static_cast<float>(number);
}

// Makes a misspelled member an error instead of a setting that is silently ignored: "postion" in
// the root object fails at "/root/postion" with the list of allowed names. The value must already
// be known to be an object, since the iterator has keys only then.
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

// With two numbers z stays 0, so [3, 4] becomes (3, 4, 0).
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

// Fills the object in place. Optional members that are absent stay unset, which Scene::BuildObject
// takes as "keep the value the object has". The JSON is const, so operator[] may only be used on a
// key that contains() has confirmed.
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
        // The cast gives null for an asset of another kind. Scenes are Prefabs as well and need
        // the separate isScene test; a nested instance is built from a single root, while a scene
        // may have none or several.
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
        // Only a nested instance may go without a name, as it can keep the one from its template.
        context.Fail(path, "a member \"name\"");
    }
    if (value.contains("id")) {
        if (!value["id"].is_string())
            context.Fail(path + "/id", "a string");
        objectId = value["id"].get<std::string>();
        object.localIndex = context.DeclareId(objectId, nullptr, path + "/id");
        // Components from the nested template's root are recorded under this id too, so checks on
        // the id see them beside those listed in this file.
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
            // Scene::BuildObject calls createComponent without testing it, so a type that has none
            // must be stopped here.
            if (!type->createComponent)
                context.Fail(entryPath + "/type", "a concrete component type (\"" + Abbreviate(typeName) + "\" is abstract)");
            PrefabComponent component;
            component.type = type;
            if (entry.contains("id")) {
                if (!entry["id"].is_string())
                    context.Fail(entryPath + "/id", "a string");
                // Passing the type marks the id as naming a component; the object's own id above
                // passes null.
                component.localIndex = context.DeclareId(entry["id"].get<std::string>(), type, entryPath + "/id");
            }
            // Empty means the object has no id, since DeclareId refuses an empty one.
            if (!objectId.empty())
                context.AddComponentTypeToObjectId(objectId, type);
            // Fills component.fields with the functions that are run on each live component once
            // all objects of the template exist.
            CompileFields(*type, entry, context, entryPath, component.fields, { "type", "id" });
            object.components.push_back(std::move(component));
        }
    }
    if (value.contains("children")) {
        const Json& children = value["children"];
        if (!children.is_array())
            context.Fail(path + "/children", "an array");
        // Sized before the loop because each recursive call holds a reference to its element,
        // which a growing vector would invalidate.
        object.children.resize(children.size());
        for (size_t i = 0; i < children.size(); ++i)
            ParseObject(children[i], context, path + "/children/" + std::to_string(i), object.children[i]);
    }
}

} // namespace

std::shared_ptr<Asset> LoadSceneFile(ContentLibrary& library, const std::string& path)
{
    const Json document = ReadContentJson(library, path);
    LoadContext context(library, path, true);
    auto prefab = std::make_shared<Prefab>();
    if (!document.is_object())
        context.Fail("", "an object");
    // The file name alone decides which shape is expected: "objects" for a scene, "root" for
    // anything else.
    prefab->isScene = path.ends_with(".scene.json");
    if (prefab->isScene) {
        RequireMembers(document, context, "", { "objects" });
        if (!document.contains("objects") || !document["objects"].is_array())
            context.Fail("/objects", "an array of objects");
        const Json& objects = document["objects"];
        // An empty array is accepted and gives a scene without roots.
        prefab->roots.resize(objects.size());
        for (size_t i = 0; i < objects.size(); ++i)
            ParseObject(objects[i], context, "/objects/" + std::to_string(i), prefab->roots[i]);
    } else {
        RequireMembers(document, context, "", { "root" });
        if (!document.contains("root"))
            context.Fail("/root", "a root object");
        // Guarantees the one root that Prefab::GetRoot reads without checking.
        prefab->roots.resize(1);
        ParseObject(document["root"], context, "/root", prefab->roots[0]);
    }
    context.Finish();
    // Indexes run from 0 to the count minus 1, so a file with ids "a" and "b" stores 2 and each
    // InstantiateContext made for it gets two slots.
    prefab->localIdCount = context.GetIdCount();
    return prefab;
}

} // namespace Engine
