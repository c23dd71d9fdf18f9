#pragma once

// How one authored JSON value becomes a typed field value: one codec per kind of value
// (ValueCodec<T>::Compile), built on the readers of engine/reflection/ContentValue.h. Each codec
// checks the value when content loads and returns a Producer that makes the value for each new
// instance (references resolve to the instance's own objects then).

#include "engine/content/Asset.h"
#include "engine/content/InstantiateContext.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ContentValue.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// A value compiled from content: produces the field's value when an instance is made.
template <class T>
using Producer = std::function<T(InstantiateContext&)>;

// An enum may publish names for content with a free function found by argument-dependent lookup:
//   inline std::span<const EnumName<Easing>> EnumNames(Easing) { static const EnumName<Easing> n[] = ...; }
template <class E>
struct EnumName {
    E value;
    const char* name;
};

namespace Detail {

template <class T> struct IsGlmVec : std::false_type {};
template <glm::length_t N, class V, glm::qualifier Q> struct IsGlmVec<glm::vec<N, V, Q>> : std::true_type {
    static constexpr int Size = N;
};
template <class T>
concept HasOwnReflect = requires(TypeBuilder<T>& builder)
{
    T::Reflect(builder);
};
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E value)
{
    EnumNames(value);
};

template <class T>
Producer<T> Constant(T value)
{
    return [value = std::move(value)](InstantiateContext&) { return value; };
}

const TypeInfo& RecordInfoOf(std::type_index type, const std::function<void(TypeInfo&)>& build);

} // namespace Detail

// Checks at the end of the file that a reference names something of the wanted type.
void CheckReferenceType(LoadContext& context, const std::string& id, std::type_index wanted, bool wantsObject,
                        const std::string& path);
SceneObject* ResolveObject(InstantiateContext& context, int index);
Component* ResolveComponent(InstantiateContext& context, int index, const std::function<Component*(SceneObject&)>& pick);

template <class T>
const TypeInfo& RecordInfo();

// The codec of one kind of value; a field of a type without one does not compile.
template <class T>
struct ValueCodec {
    static_assert(sizeof(T) == 0, "this field type cannot be read from content");
};

template <class T>
Producer<T> CompileValue(const Json& value, LoadContext& context, const std::string& path)
{
    return ValueCodec<T>::Compile(value, context, path);
}

template <>
struct ValueCodec<bool> {
    static Producer<bool> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        return Detail::Constant(ContentValue::ReadBool(value, context, path));
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct ValueCodec<T> {
    static Producer<T> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        if constexpr (std::is_signed_v<T>)
            return Detail::Constant(static_cast<T>(ContentValue::ReadSigned(
                value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context, path)));
        else
            return Detail::Constant(
                static_cast<T>(ContentValue::ReadUnsigned(value, std::numeric_limits<T>::max(), context, path)));
    }
};

template <std::floating_point T>
struct ValueCodec<T> {
    static Producer<T> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        return Detail::Constant(
            static_cast<T>(ContentValue::ReadNumber(value, static_cast<double>(std::numeric_limits<T>::max()), context, path)));
    }
};

template <>
struct ValueCodec<std::string> {
    static Producer<std::string> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        return Detail::Constant(ContentValue::ReadString(value, context, path));
    }
};

template <class T>
requires std::is_enum_v<T>
struct ValueCodec<T> {
    static Producer<T> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        using Underlying = std::underlying_type_t<T>;
        std::vector<ContentValue::EnumEntry> names;
        if constexpr (Detail::HasEnumNames<T>)
            for (const auto& entry : EnumNames(T{}))
                names.push_back({ static_cast<long long>(entry.value), entry.name });
        return Detail::Constant(static_cast<T>(ContentValue::ReadEnum(
            value, static_cast<long long>(std::numeric_limits<Underlying>::min()),
            static_cast<long long>(std::numeric_limits<Underlying>::max()), names, context, path)));
    }
};

template <class T>
requires Detail::IsGlmVec<T>::value struct ValueCodec<T> {
    static Producer<T> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        constexpr int size = Detail::IsGlmVec<T>::Size;
        ContentValue::ReadFixedArray(value, size, "an array of " + std::to_string(size) + " numbers", context, path);
        T result{};
        InstantiateContext noIds(0); // the elements are numbers, which refer to nothing
        for (int i = 0; i < size; ++i) {
            const Json& element = ContentValue::Element(value, static_cast<size_t>(i));
            const std::string elementPath = path + "/" + std::to_string(i);
            ContentValue::RequireNumber(element, context, elementPath);
            result[i] = CompileValue<typename T::value_type>(element, context, elementPath)(noIds);
        }
        return Detail::Constant(result);
    }
};

template <>
struct ValueCodec<Color> {
    static Producer<Color> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        return Detail::Constant(ContentValue::ReadColor(value, context, path));
    }
};

// A reference to an object or component of the same file: "@localId", or null.
template <class Target>
struct ValueCodec<Ref<Target>> {
    static Producer<Ref<Target>> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        if (ContentValue::IsNull(value))
            return Detail::Constant(Ref<Target>{});
        const std::string id = ContentValue::ReadReferenceId(value, context, path);
        const int index = context.ReferenceId(id, path);
        constexpr bool wantsObject = std::is_same_v<Target, SceneObject>;
        context.Defer([&context, id, path] { CheckReferenceType(context, id, typeid(Target), wantsObject, path); });
        if constexpr (wantsObject) {
            return [index](InstantiateContext& live) { return Ref<Target>(ResolveObject(live, index)); };
        } else {
            return [index](InstantiateContext& live) {
                Component* component = ResolveComponent(live, index, [](SceneObject& object) -> Component* {
                    return object.FindComponent<Target>();
                });
                return Ref<Target>(dynamic_cast<Target*>(component));
            };
        }
    }
};

// An asset by its content path, or a definition written in place; loaded once and shared.
template <class Target>
requires std::derived_from<Target, Asset>
struct ValueCodec<std::shared_ptr<const Target>> {
    static Producer<std::shared_ptr<const Target>> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        std::shared_ptr<const Asset> asset = ContentValue::ReadAsset(value, context, path);
        if (!asset)
            return Detail::Constant(std::shared_ptr<const Target>{});
        auto typed = std::dynamic_pointer_cast<const Target>(asset);
        if (!typed)
            ContentValue::FailAssetKind(value, context, path);
        return Detail::Constant(std::move(typed));
    }
};

template <class Element>
struct ValueCodec<std::vector<Element>> {
    static Producer<std::vector<Element>> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        const size_t size = ContentValue::ReadArray(value, context, path);
        std::vector<Producer<Element>> elements;
        elements.reserve(size);
        for (size_t i = 0; i < size; ++i)
            elements.push_back(CompileValue<Element>(ContentValue::Element(value, i), context, path + "/" + std::to_string(i)));
        return [elements = std::move(elements)](InstantiateContext& live) {
            std::vector<Element> result;
            result.reserve(elements.size());
            for (const auto& element : elements)
                result.push_back(element(live));
            return result;
        };
    }
};

// A plain record with its own Reflect: an object of its fields.
template <class T>
requires(Detail::HasOwnReflect<T> && !std::is_enum_v<T>) struct ValueCodec<T> {
    static Producer<T> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        const TypeInfo& info = RecordInfo<T>();
        std::vector<FieldApply> fields;
        for (const auto& [key, member] : ContentValue::ReadObject(value, context, path)) {
            const FieldInfo* field = info.FindField(key);
            if (!field)
                context.Fail(path + "/" + key, "a field of " + info.name);
            fields.push_back(field->compile(*member, context, path + "/" + key));
        }
        return [fields = std::move(fields)](InstantiateContext& live) {
            T record{};
            for (const auto& apply : fields)
                apply(&record, live);
            return record;
        };
    }
};

} // namespace Engine
