/*
 * Keeps one process-wide table of type descriptions and answers lookups by name, by C++ type and
 * along the inheritance chain. A description holds only its base's type index, so each step up the
 * chain is a fresh lookup in the global table. A base that is not registered therefore ends the
 * walk as if there were none.
 */
#include "engine/reflection/TypeRegistry.h"

#include <cassert>

namespace Engine {

const TypeInfo* TypeInfo::GetBase() const
{
    return baseType ? TypeRegistry::Global().FindByType(*baseType) : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    // Starts at the most derived type, so its field hides a base field of the same name.
    for (const TypeInfo* info = this; info; info = info->GetBase())
        for (const FieldInfo& field : info->fields)
            if (field.name == fieldName)
                return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    for (const TypeInfo* info = this; info; info = info->GetBase())
        for (const MethodInfo& method : info->methods)
            if (method.name == methodName)
                return &method;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const
{
    for (const TypeInfo* info = this; info; info = info->GetBase())
        if (info == &other)
            return true;
    return false;
}

TypeRegistry& TypeRegistry::Global()
{
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info)
{
    // Registering twice (several test programs share start-up code) keeps the first registration.
    if (auto it = byType.find(info.type); it != byType.end())
        return *it->second;
    assert(!byName.contains(info.name) && "two reflected types share a content name");
    // Each entry has its own heap allocation, so pointers held by the maps and by callers survive
    // growth of the vector.
    types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo& added = *types.back();
    byName[added.name] = &added;
    byType.emplace(added.type, &added);
    return added;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const
{
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const
{
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

} // namespace Engine
