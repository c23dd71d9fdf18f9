/*
 * Carries references and event listeners from content to live objects in two phases. While a file
 * loads, listeners are checked for shape and turned into slot indexes, and the checks that need
 * the target's type are deferred, because an id may be declared further down. When an instance is
 * made, those indexes are looked up in its InstantiateContext, giving the instance's own objects
 * and components. Record types get their reflection from a separate table, built on first use.
 */
#include "engine/reflection/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <unordered_map>

namespace Engine {

// The entry is stored before build runs, so a lookup of the same type from inside build returns
// the partly filled info instead of building it again.
const TypeInfo& Detail::RecordInfoOf(std::type_index type, const std::function<void(TypeInfo&)>& build)
{
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> records;
    auto it = records.find(type);
    if (it != records.end())
        return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->type = type;
    info->name = type.name();
    // Taken before info is moved away; it stays valid because the TypeInfo lives on the heap,
    // whatever the map does when it grows.
    TypeInfo& reference = *info;
    records.emplace(type, std::move(info));
    build(reference);
    return reference;
}

namespace {

const TypeInfo* TypeOf(const Component& component)
{
    return TypeRegistry::Global().FindByType(typeid(component));
}

} // namespace

void CheckReferenceType(LoadContext& context, const std::string& id, std::type_index wanted, bool wantsObject,
                        const std::string& path)
{
    const LoadContext::LocalId* entry = context.FindId(id);
    if (!entry)
        context.Fail(path, "a known local id (\"@" + id + "\" is not declared in this file)");
    // Any declared id will do for an object: ResolveObject turns a component's id into the object
    // that owns it.
    if (wantsObject)
        return;
    const TypeInfo* wantedInfo = TypeRegistry::Global().FindByType(wanted);
    if (!wantedInfo)
        return; // a generic reference (any component)
    if (entry->componentType) {
        if (!entry->componentType->IsA(*wantedInfo))
            context.Fail(path, "a reference to a " + wantedInfo->name + " (\"@" + id + "\" is a " +
                                   entry->componentType->name + ")");
        return;
    }
    // An object's id stands for a component on it, so one component of the wanted type, or derived
    // from it, is enough.
    for (const TypeInfo* type : entry->objectComponentTypes)
        if (type->IsA(*wantedInfo))
            return;
    context.Fail(path, "a reference to a " + wantedInfo->name + " (object \"@" + id + "\" has none)");
}

SceneObject* ResolveObject(InstantiateContext& context, int index)
{
    const InstantiateContext::Slot& slot = context.Get(index);
    if (slot.object)
        return slot.object;
    return slot.component ? &slot.component->GetSceneObject() : nullptr;
}

// A component slot is returned without a look at its type, so callers must cast the result, as the
// Ref codec does with dynamic_cast. Only an object slot goes through pick.
Component* ResolveComponent(InstantiateContext& context, int index, const std::function<Component*(SceneObject&)>& pick)
{
    const InstantiateContext::Slot& slot = context.Get(index);
    if (slot.component)
        return slot.component;
    return slot.object ? pick(*slot.object) : nullptr;
}

std::vector<CompiledListener> CompileListeners(const Json& value, LoadContext& context, const std::string& path)
{
    if (!value.is_array())
        context.Fail(path, "an array of listeners [{\"target\": \"@id\", \"method\": \"Name\"}]");
    std::vector<CompiledListener> listeners;
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        const std::string entryPath = path + "/" + std::to_string(i);
        if (!entry.is_object())
            context.Fail(entryPath, "a listener object");
        // Unknown keys fail the load, so a misspelt "args" is reported rather than leaving the
        // method without its argument.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
                context.Fail(entryPath + "/" + it.key(), "one of target, method, arg");
        if (!entry.contains("target") || !entry["target"].is_string() ||
            !entry["target"].get<std::string>().starts_with('@'))
            context.Fail(entryPath + "/target", "a reference \"@localId\"");
        if (!entry.contains("method") || !entry["method"].is_string())
            context.Fail(entryPath + "/method", "a method name");
        CompiledListener listener;
        // Drops the "@": "@door" becomes "door", the form that ReferenceId and FindId are given
        // here.
        const std::string id = entry["target"].get<std::string>().substr(1);
        listener.targetIndex = context.ReferenceId(id, entryPath + "/target");
        listener.method = entry["method"].get<std::string>();
        // Copied out of the parsed document and shared, so the deferred check and every resolved
        // listener use one value.
        if (entry.contains("arg"))
            listener.argument = std::make_shared<const Json>(entry["arg"]);
        // Everything but the context is captured by value, since the listener is moved and the
        // locals are gone by the time this runs. The context itself must outlive its deferred
        // checks.
        context.Defer([&context, id, method = listener.method, argument = listener.argument, entryPath] {
            const LoadContext::LocalId* target = context.FindId(id);
            if (!target)
                context.Fail(entryPath + "/target", "a known local id");
            const MethodInfo* found = nullptr;
            if (target->componentType) {
                found = target->componentType->FindMethod(method);
                if (!found)
                    context.Fail(entryPath + "/method", "a method of " + target->componentType->name);
            } else {
                // The first component type with the method wins, and the argument is checked
                // against that one; ResolveListeners also stops at its first match.
                for (const TypeInfo* type : target->objectComponentTypes)
                    if ((found = type->FindMethod(method)))
                        break;
                if (!found)
                    context.Fail(entryPath + "/method", "a method of a component on \"@" + id + "\"");
            }
            // An argument that does not fit the method would reach it as a default value.
            if (argument && found->checkArgument)
                if (const std::optional<std::string> expected = found->checkArgument(*argument))
                    context.Fail(entryPath + "/arg", *expected + " for " + method);
        });
        listeners.push_back(std::move(listener));
    }
    return listeners;
}

std::vector<AuthoredListener> ResolveListeners(const std::vector<CompiledListener>& listeners,
                                               InstantiateContext& context)
{
    std::vector<AuthoredListener> result;
    result.reserve(listeners.size());
    for (const CompiledListener& listener : listeners) {
        const InstantiateContext::Slot& slot = context.Get(listener.targetIndex);
        Component* target = slot.component;
        const MethodInfo* method = nullptr;
        if (target) {
            if (const TypeInfo* type = TypeOf(*target))
                method = type->FindMethod(listener.method);
        } else if (slot.object) {
            for (const auto& component : slot.object->GetComponents()) {
                const TypeInfo* type = TypeOf(*component);
                if (type && (method = type->FindMethod(listener.method))) {
                    target = component.get();
                    break;
                }
            }
        }
        // A listener with nothing to call is left out, so the result can be shorter than the
        // input.
        if (!target || !method)
            continue;
        // The lambda keeps a pointer to the reflected MethodInfo, so that type's methods must stay
        // in place while listeners exist. invoke needs a Component pointer, because CastInstance
        // casts back through Component.
        result.push_back({ Ref<Component>(target),
                           [method](Component& component, const MethodArgs& args) { method->invoke(&component, args); },
                           listener.argument });
    }
    return result;
}

} // namespace Engine
