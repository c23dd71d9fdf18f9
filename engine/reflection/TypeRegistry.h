#pragma once

#include "engine/events/MethodArgs.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Asset;
class Component;
class LoadContext;
class InstantiateContext;

using Json = nlohmann::ordered_json;

// A rule of a definition asset that its fields alone cannot say (a list that must not be empty, a
// level that its item class must have). It runs once the asset is read and throws LoadError through
// context.Fail with the JSON path of what breaks it, below `path`, the definition's own JSON path
// ("" for a file of its own).
using DefinitionCheck = std::function<void(const void* asset, LoadContext& context, const std::string& path)>;

// Applies one authored field value to a live instance. Built once when content is loaded, so every
// error is found before the game runs and instantiating is only assignment.
using FieldApply = std::function<void(void* instance, InstantiateContext& context)>;

struct FieldInfo {
    std::string name;
    // Checks the authored value (path is its JSON path, for messages) and returns how to apply it.
    std::function<FieldApply(const Json& value, LoadContext& context, const std::string& path)> compile;
};

struct MethodInfo {
    std::string name;
    std::function<void(void* instance, const MethodArgs& args)> invoke;
    // What an authored argument ("arg") must be for this method: nothing when it fits its first
    // parameter, else what was expected. A method with no parameter content can write takes none.
    std::function<std::optional<std::string>(const Json& argument)> checkArgument;
};

enum class TypeKind { Component,
                      Asset,
                      Record };

// What the engine knows of one reflected type: its content name, how to make one, its authored fields
// and callable methods, and (for components) its execution order.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Record;
    // The reflected base class; resolved on first use, so a base may be registered after its
    // derived types.
    std::optional<std::type_index> baseType;
    const TypeInfo* GetBase() const;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Asset>()> createAsset;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<DefinitionCheck> checks; // definition assets: run after the fields are applied

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    bool IsA(const TypeInfo& other) const;
};

// The one table of reflected types. Each module registers its types at start-up through an explicit
// function (RegisterEngineTypes and the like), bases before derived types.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    TypeInfo& Add(TypeInfo info);
    const TypeInfo* FindByName(std::string_view name) const;
    const TypeInfo* FindByType(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const
    {
        return FindByType(typeid(T));
    }
    size_t Size() const { return types.size(); }

private:
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

} // namespace Engine
