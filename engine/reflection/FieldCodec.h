#pragma once

// How authored JSON values become typed field values. Included only by the .cpp files that register
// types, as it pulls in the JSON library.

#include "engine/content/Asset.h"
#include "engine/content/InstantiateContext.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Abbreviate.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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

// A rule of an authored number: nothing when the value keeps it, else what was expected.
template <class T>
using FieldRule = std::function<std::optional<std::string>(const T& value)>;

// An enum may publish names for content with a free function found by argument-dependent lookup:
//   inline std::span<const EnumName<Easing>> EnumNames(Easing) { static const EnumName<Easing> n[] = ...; }
template <class E>
struct EnumName {
    E value;
    const char* name;
};

namespace Detail {

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsSharedAsset : std::false_type {};
template <class T>
    requires std::derived_from<T, Asset>
struct IsSharedAsset<std::shared_ptr<const T>> : std::true_type { using Target = T; };
template <class T> struct IsEvent : std::false_type {};
template <class... A> struct IsEvent<Event<A...>> : std::true_type {};
template <class T> struct IsGlmVec : std::false_type {};
template <glm::length_t N, class V, glm::qualifier Q> struct IsGlmVec<glm::vec<N, V, Q>> : std::true_type {
    static constexpr int Size = N;
};

template <class T>
concept HasOwnReflect = requires(TypeBuilder<T>& builder) { T::Reflect(builder); };
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E value) { EnumNames(value); };
template <class T>
concept HasJsonFromJson = requires(const Json& json, T& value) { from_json(json, value); };

template <class T>
T* CastInstance(void* instance)
{
    if constexpr (std::derived_from<T, Component>)
        return static_cast<T*>(static_cast<Component*>(instance));
    else if constexpr (std::derived_from<T, Asset>)
        return static_cast<T*>(static_cast<Asset*>(instance));
    else
        return static_cast<T*>(instance);
}

template <class T>
Producer<T> Constant(T value)
{
    return [value = std::move(value)](InstantiateContext&) { return value; };
}

std::string Describe(const Json& value);
const TypeInfo& RecordInfoOf(std::type_index type, const std::function<void(TypeInfo&)>& build);

} // namespace Detail

struct CompiledListener {
    int targetIndex = -1;
    std::string method;
    std::shared_ptr<const Json> argument;
};

// Compiles the listeners of an event field: [{"target": "@id", "method": "Name", "arg": value}].
std::vector<CompiledListener> CompileListeners(const Json& value, LoadContext& context, const std::string& path);
std::vector<AuthoredListener> ResolveListeners(const std::vector<CompiledListener>& listeners,
                                               InstantiateContext& context);

// Checks at the end of the file that a reference names something of the wanted type.
void CheckReferenceType(LoadContext& context, const std::string& id, std::type_index wanted, bool wantsObject,
                        const std::string& path);
SceneObject* ResolveObject(InstantiateContext& context, int index);
Component* ResolveComponent(InstantiateContext& context, int index, const std::function<Component*(SceneObject&)>& pick);

template <class T>
const TypeInfo& RecordInfo();

template <class T>
Producer<T> CompileValue(const Json& value, LoadContext& context, const std::string& path)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            context.Fail(path, "a boolean, not " + Detail::Describe(value));
        return Detail::Constant(value.get<bool>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer())
            context.Fail(path, "an integer, not " + Detail::Describe(value));
        const auto wide = value.get<long long>();
        if (value.is_number_unsigned() || wide < static_cast<long long>(std::numeric_limits<T>::min()) ||
            wide > static_cast<long long>(std::numeric_limits<T>::max())) {
            if (!value.is_number_unsigned() || value.get<unsigned long long>() > std::numeric_limits<T>::max())
                context.Fail(path, "an integer in range");
        }
        return Detail::Constant(static_cast<T>(wide));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            context.Fail(path, "a number, not " + Detail::Describe(value));
        // A double beyond the field's range has no value of the field's type.
        const double number = value.get<double>();
        if (!(number <= static_cast<double>(std::numeric_limits<T>::max()) &&
              number >= -static_cast<double>(std::numeric_limits<T>::max())))
            context.Fail(path, "a number in range");
        return Detail::Constant(static_cast<T>(number));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            context.Fail(path, "a string, not " + Detail::Describe(value));
        return Detail::Constant(value.get<std::string>());
    } else if constexpr (std::is_enum_v<T>) {
        if (value.is_number_integer()) {
            using Underlying = std::underlying_type_t<T>;
            const auto wide = value.get<long long>();
            if (value.is_number_unsigned() || wide < static_cast<long long>(std::numeric_limits<Underlying>::min()) ||
                wide > static_cast<long long>(std::numeric_limits<Underlying>::max()))
                context.Fail(path, "an enumeration value in range");
            return Detail::Constant(static_cast<T>(wide));
        }
        if constexpr (Detail::HasEnumNames<T>) {
            if (value.is_string()) {
                const std::string text = value.get<std::string>();
                std::string known;
                for (const auto& entry : EnumNames(T{})) {
                    if (text == entry.name)
                        return Detail::Constant(entry.value);
                    known += known.empty() ? entry.name : std::string(", ") + entry.name;
                }
                context.Fail(path, "one of " + known + ", not \"" + Abbreviate(text) + "\"");
            }
        }
        context.Fail(path, "an enumeration value, not " + Detail::Describe(value));
    } else if constexpr (Detail::IsGlmVec<T>::value) {
        constexpr int size = Detail::IsGlmVec<T>::Size;
        if (!value.is_array() || static_cast<int>(value.size()) != size)
            context.Fail(path, "an array of " + std::to_string(size) + " numbers");
        T result{};
        InstantiateContext noIds(0); // the elements are numbers, which refer to nothing
        for (int i = 0; i < size; ++i) {
            if (!value[static_cast<size_t>(i)].is_number())
                context.Fail(path + "/" + std::to_string(i), "a number");
            result[i] = CompileValue<typename T::value_type>(value[static_cast<size_t>(i)], context,
                                                            path + "/" + std::to_string(i))(noIds);
        }
        return Detail::Constant(result);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (value.is_string()) {
            if (auto color = Color::FromHex(value.get<std::string>()))
                return Detail::Constant(*color);
        } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
            float c[4] = { 1, 1, 1, 1 };
            InstantiateContext noIds(0);
            for (size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_number())
                    context.Fail(path + "/" + std::to_string(i), "a number");
                c[i] = CompileValue<float>(value[i], context, path + "/" + std::to_string(i))(noIds);
            }
            return Detail::Constant(Color{ c[0], c[1], c[2], c[3] });
        }
        context.Fail(path, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
    } else if constexpr (Detail::IsRef<T>::value) {
        using Target = typename Detail::IsRef<T>::Target;
        if (value.is_null())
            return Detail::Constant(T{});
        if (!value.is_string() || !value.get<std::string>().starts_with('@'))
            context.Fail(path, "a reference \"@localId\" or null");
        const std::string id = value.get<std::string>().substr(1);
        const int index = context.ReferenceId(id, path);
        constexpr bool wantsObject = std::is_same_v<Target, SceneObject>;
        context.Defer([&context, id, path] {
            CheckReferenceType(context, id, typeid(Target), wantsObject, path);
        });
        if constexpr (wantsObject) {
            return [index](InstantiateContext& live) { return T(ResolveObject(live, index)); };
        } else {
            return [index](InstantiateContext& live) {
                Component* component = ResolveComponent(live, index, [](SceneObject& object) -> Component* {
                    return object.FindComponent<Target>();
                });
                return T(dynamic_cast<Target*>(component));
            };
        }
    } else if constexpr (Detail::IsSharedAsset<T>::value) {
        using Target = typename Detail::IsSharedAsset<T>::Target;
        if (value.is_null())
            return Detail::Constant(T{});
        // A definition may also be written in place: {"type": "QuestStepDelay", "delay": 1}.
        if (value.is_object()) {
            auto typed = std::dynamic_pointer_cast<const Target>(context.LoadInlineAsset(value, path));
            if (!typed)
                context.Fail(path + "/type", "a definition of another kind (\"" + value.value("type", std::string()) +
                                                 "\" does not fit)");
            return Detail::Constant(T(typed));
        }
        if (!value.is_string())
            context.Fail(path, "an asset path or a definition {\"type\": ...}, not " + Detail::Describe(value));
        auto asset = context.LoadAsset(value.get<std::string>(), path);
        auto typed = std::dynamic_pointer_cast<const Target>(asset);
        if (!typed)
            context.Fail(path, "an asset of another kind (\"" + value.get<std::string>() + "\" does not fit)");
        return Detail::Constant(T(typed));
    } else if constexpr (Detail::IsVector<T>::value) {
        using Element = typename Detail::IsVector<T>::Element;
        if (!value.is_array())
            context.Fail(path, "an array, not " + Detail::Describe(value));
        std::vector<Producer<Element>> elements;
        elements.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            elements.push_back(CompileValue<Element>(value[i], context, path + "/" + std::to_string(i)));
        return [elements = std::move(elements)](InstantiateContext& live) {
            T result;
            result.reserve(elements.size());
            for (const auto& element : elements)
                result.push_back(element(live));
            return result;
        };
    } else if constexpr (Detail::HasOwnReflect<T>) {
        if (!value.is_object())
            context.Fail(path, "an object, not " + Detail::Describe(value));
        const TypeInfo& info = RecordInfo<T>();
        std::vector<FieldApply> fields;
        for (auto it = value.begin(); it != value.end(); ++it) {
            const FieldInfo* field = info.FindField(it.key());
            if (!field)
                context.Fail(path + "/" + it.key(), "a field of " + info.name);
            fields.push_back(field->compile(it.value(), context, path + "/" + it.key()));
        }
        return [fields = std::move(fields)](InstantiateContext& live) {
            T record{};
            for (const auto& apply : fields)
                apply(&record, live);
            return record;
        };
    } else if constexpr (Detail::HasJsonFromJson<T>) {
        try {
            T parsed{};
            from_json(value, parsed);
            return Detail::Constant(std::move(parsed));
        } catch (const nlohmann::json::exception& error) {
            context.Fail(path, std::string("a valid value (") + error.what() + ")");
        }
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from content");
    }
}

// Builds the reflection of one type: its fields, methods, base and execution order.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, bool isNew) : info(info), isNew(isNew) {}

    template <class B>
    TypeBuilder& Base()
    {
        static_assert(std::derived_from<T, B>);
        if (isNew)
            info.baseType = std::type_index(typeid(B));
        return *this;
    }

    TypeBuilder& Order(int executionOrder)
    {
        if (isNew)
            info.executionOrder = executionOrder;
        return *this;
    }

    // A field whose authored value must keep a rule: the rule gives what was expected when the value
    // breaks it ("a time above 0 seconds"), which fails the load with the field's JSON path. Rules
    // for the usual cases are in engine/reflection/FieldRules.h.
    template <class C, class M>
        requires std::is_arithmetic_v<M>
    TypeBuilder& Field(std::string name, M C::*member, FieldRule<M> rule)
    {
        Field(std::move(name), member);
        if (!isNew)
            return *this;
        FieldInfo& field = info.fields.back();
        field.compile = [member, rule = std::move(rule)](const Json& value, LoadContext& context,
                                                         const std::string& path) -> FieldApply {
            Producer<M> produce = CompileValue<M>(value, context, path);
            InstantiateContext noIds(0); // a number refers to nothing
            const M compiled = produce(noIds);
            if (std::optional<std::string> expected = rule(compiled))
                context.Fail(path, *expected);
            return [member, compiled](void* instance, InstantiateContext&) {
                Detail::CastInstance<T>(instance)->*member = compiled;
            };
        };
        return *this;
    }

    // A rule of the whole definition asset (see DefinitionCheck), written beside its fields:
    //   type.Check([](const MergeQuestSlotScriptable& slot, Engine::LoadContext& context, const std::string& path) {
    //       if (slot.goals.empty())
    //           context.Fail(path + "/goals", "at least one goal");
    //   });
    // Rules that hold for every value of a field whatever its default go on the field instead.
    TypeBuilder& Check(std::function<void(const T& asset, LoadContext& context, const std::string& path)> check)
    {
        static_assert(std::derived_from<T, Asset>, "checks run on definition assets");
        if (isNew)
            info.checks.push_back(
                [check = std::move(check)](const void* asset, LoadContext& context, const std::string& path) {
                    check(*static_cast<const T*>(static_cast<const Asset*>(asset)), context, path);
                });
        return *this;
    }

    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member)
    {
        static_assert(std::derived_from<T, C> || std::is_same_v<T, C>);
        if (!isNew)
            return *this;
        FieldInfo field;
        field.name = std::move(name);
        if constexpr (Detail::IsEvent<M>::value) {
            field.compile = [member](const Json& value, LoadContext& context, const std::string& path) -> FieldApply {
                auto listeners = CompileListeners(value, context, path);
                return [member, listeners](void* instance, InstantiateContext& live) {
                    (Detail::CastInstance<T>(instance)->*member).SetAuthoredListeners(ResolveListeners(listeners, live));
                };
            };
        } else {
            field.compile = [member](const Json& value, LoadContext& context, const std::string& path) -> FieldApply {
                Producer<M> produce = CompileValue<M>(value, context, path);
                return [member, produce = std::move(produce)](void* instance, InstantiateContext& live) {
                    Detail::CastInstance<T>(instance)->*member = produce(live);
                };
            };
        }
        info.fields.push_back(std::move(field));
        return *this;
    }

    template <class C, class R, class... P>
    TypeBuilder& Method(std::string name, R (C::*method)(P...))
    {
        return AddMethod<C, R, P...>(std::move(name), method);
    }
    template <class C, class R, class... P>
    TypeBuilder& Method(std::string name, R (C::*method)(P...) const)
    {
        return AddMethod<C, R, P...>(std::move(name), method);
    }

    TypeInfo& GetInfo() { return info; }

private:
    template <class P>
    static std::decay_t<P> Argument(const MethodArgs& args, size_t index)
    {
        using D = std::decay_t<P>;
        if (index < args.values.size()) {
            if (const D* value = std::any_cast<D>(&args.values[index]))
                return *value;
        }
        if constexpr (std::is_same_v<D, bool> || std::is_arithmetic_v<D> || std::is_same_v<D, std::string>) {
            if (index == 0 && args.authored) {
                try {
                    return args.authored->get<D>();
                } catch (const nlohmann::json::exception&) {
                }
            }
        }
        return D{};
    }

    template <class C, class R, class... P, class F>
    TypeBuilder& AddMethod(std::string name, F method)
    {
        if (!isNew)
            return *this;
        MethodInfo info_;
        info_.name = std::move(name);
        info_.invoke = [method](void* instance, const MethodArgs& args) {
            T* target = Detail::CastInstance<T>(instance);
            [&]<size_t... I>(std::index_sequence<I...>) {
                (target->*method)(Argument<P>(args, I)...);
            }(std::index_sequence_for<P...>{});
        };
        info.methods.push_back(std::move(info_));
        return *this;
    }

    TypeInfo& info;
    bool isNew;
};

template <class T>
const TypeInfo& RecordInfo()
{
    return Detail::RecordInfoOf(typeid(T), [](TypeInfo& info) {
        info.kind = TypeKind::Record;
        TypeBuilder<T> builder(info, true);
        T::Reflect(builder);
    });
}

// Registers a component type under its content name. Its own static Reflect (if any) adds the fields;
// the returned builder can add a base and an execution order.
template <class T>
TypeBuilder<T> RegisterComponent(std::string name)
{
    TypeRegistry& registry = TypeRegistry::Global();
    if (const TypeInfo* existing = registry.Find<T>())
        return TypeBuilder<T>(const_cast<TypeInfo&>(*existing), false);
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = TypeKind::Component;
    if constexpr (!std::is_abstract_v<T>)
        info.createComponent = [] {
            auto component = std::make_unique<T>();
            component->template NoteFrameHooksOf<T>();
            return std::unique_ptr<Component>(std::move(component));
        };
    TypeInfo& added = registry.Add(std::move(info));
    TypeBuilder<T> builder(added, true);
    if constexpr (Detail::HasOwnReflect<T>)
        T::Reflect(builder);
    return builder;
}

// Registers a definition asset type: a content file {"type": name, ...fields}.
template <class T>
TypeBuilder<T> RegisterAsset(std::string name)
{
    TypeRegistry& registry = TypeRegistry::Global();
    if (const TypeInfo* existing = registry.Find<T>())
        return TypeBuilder<T>(const_cast<TypeInfo&>(*existing), false);
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = TypeKind::Asset;
    if constexpr (!std::is_abstract_v<T>)
        info.createAsset = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
    TypeInfo& added = registry.Add(std::move(info));
    TypeBuilder<T> builder(added, true);
    if constexpr (Detail::HasOwnReflect<T>)
        T::Reflect(builder);
    return builder;
}

} // namespace Engine
