#pragma once

// Reflection of a type for content: its fields (each read by the codec of its kind of value,
// engine/reflection/ValueCodec.h), its methods for authored listeners, its base and execution order.
// The JSON library stays out of this header: files that reflect a type do not compile it.

#include "engine/events/Event.h"
#include "engine/reflection/ContentValue.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueCodec.h"

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// A rule of an authored number: nothing when the value keeps it, else what was expected.
template <class T>
using FieldRule = std::function<std::optional<std::string>(const T& value)>;

namespace Detail {

template <class T> struct IsEvent : std::false_type {};
template <class... A> struct IsEvent<Event<A...>> : std::true_type {};

// Recovers the typed object from an erased pointer. A void pointer must be cast back to the type
// it came from, and with several bases a T* and its Component* may differ in address. So
// components must be passed in as Component*, assets as Asset*, and records as T*.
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

// A method parameter that an authored listener argument ("arg") can give.
template <class P>
concept AuthoredParameter = std::is_same_v<P, bool> || std::is_arithmetic_v<P> || std::is_same_v<P, std::string>;

} // namespace Detail

// A listener after loading and before it is bound to an instance. The method stays a name, because
// the component that receives the call is found only when the slot is resolved.
struct CompiledListener {
    int targetIndex = -1;
    std::string method;
    // Null when the entry has no "arg". Shared, so copying the listener list into the compiled
    // field does not copy the JSON.
    std::shared_ptr<const Json> argument;
};

// Compiles the listeners of an event field: [{"target": "@id", "method": "Name", "arg": value}].
// The argument must fit the method's first parameter; a method without one takes no argument.
std::vector<CompiledListener> CompileListeners(const Json& value, LoadContext& context, const std::string& path);
std::vector<AuthoredListener> ResolveListeners(const std::vector<CompiledListener>& listeners,
                                               InstantiateContext& context);

// Builds the reflection of one type: its fields, methods, base and execution order.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, bool isNew) : info(info), isNew(isNew) {}

    template <class B>
    TypeBuilder& Base()
    {
        static_assert(std::derived_from<T, B>);
        // Stores just the type index, so the base need not be registered before this call.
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

    // C may be a base of T, which lets a type list members it inherits.
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member)
    {
        static_assert(std::derived_from<T, C> || std::is_same_v<T, C>);
        if (!isNew)
            return *this;
        FieldInfo field;
        field.name = std::move(name);
        // An event is not replaced as a whole: its authored listeners are set on the event already
        // in the instance, so it takes this path and not the assignment below.
        if constexpr (Detail::IsEvent<M>::value) {
            field.compile = [member](const Json& value, LoadContext& context, const std::string& path) -> FieldApply {
                auto listeners = CompileListeners(value, context, path);
                return [member, listeners](void* instance, InstantiateContext& live) {
                    (Detail::CastInstance<T>(instance)->*member).SetAuthoredListeners(ResolveListeners(listeners, live));
                };
            };
        } else {
            // The outer function runs at load and does the checking; the inner one runs per
            // instance and only produces and assigns. The member pointer is carried through both.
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
    // A pointer to a const member function is a type of its own, which the overload above does not
    // match.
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
        if constexpr (Detail::AuthoredParameter<D>) {
            // Checked against the parameter when the content loaded (CheckArgument).
            if (index == 0 && args.authored) {
                if constexpr (std::is_same_v<D, bool>)
                    return ContentValue::ArgumentBool(*args.authored);
                else if constexpr (std::is_same_v<D, std::string>)
                    return ContentValue::ArgumentString(*args.authored);
                else if constexpr (std::is_floating_point_v<D>)
                    return static_cast<D>(ContentValue::ArgumentNumber(*args.authored));
                else if constexpr (std::is_signed_v<D>)
                    return static_cast<D>(ContentValue::ArgumentSigned(*args.authored));
                else
                    return static_cast<D>(ContentValue::ArgumentUnsigned(*args.authored));
            }
        }
        return D{};
    }

    // What an authored argument must be for a method whose parameters are P...
    template <class... P>
    static std::optional<std::string> CheckArgument(const Json& argument)
    {
        if constexpr (sizeof...(P) == 0) {
            (void)argument;
            return std::string("no argument (the method takes none)");
        } else {
            using D = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;
            if constexpr (!Detail::AuthoredParameter<D>) {
                (void)argument;
                return std::string("no argument (the method takes a value content cannot write)");
            } else if constexpr (std::is_same_v<D, bool>) {
                return ContentValue::CheckArgument(argument, ContentValue::ArgumentKind::Bool, 0, 0);
            } else if constexpr (std::is_same_v<D, std::string>) {
                return ContentValue::CheckArgument(argument, ContentValue::ArgumentKind::String, 0, 0);
            } else if constexpr (std::is_floating_point_v<D>) {
                return ContentValue::CheckArgument(argument, ContentValue::ArgumentKind::Number,
                                                   -static_cast<long double>(std::numeric_limits<D>::max()),
                                                   static_cast<long double>(std::numeric_limits<D>::max()));
            } else {
                return ContentValue::CheckArgument(argument, ContentValue::ArgumentKind::Integer,
                                                   static_cast<long double>(std::numeric_limits<D>::min()),
                                                   static_cast<long double>(std::numeric_limits<D>::max()));
            }
        }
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
            [&]<size_t... I>(std::index_sequence<I...>)
            {
                (target->*method)(Argument<P>(args, I)...);
            }
            (std::index_sequence_for<P...>{});
        };
        info_.checkArgument = [](const Json& argument) { return CheckArgument<P...>(argument); };
        info.methods.push_back(std::move(info_));
        return *this;
    }

    // Refers to an entry owned elsewhere, which must outlive the builder.
    TypeInfo& info;
    // False when the type was registered before; Base, Order, Field and Method then change
    // nothing, so registering twice does not duplicate members.
    bool isNew;
};

// The lambda runs only on the first request for T; later calls return the stored description.
template <class T>
const TypeInfo& RecordInfo()
{
    return Detail::RecordInfoOf(typeid(T), [](TypeInfo& info) {
        info.kind = TypeKind::Record;
        TypeBuilder<T> builder(info, true);
        T::Reflect(builder);
    });
}

namespace Detail {

// Adds a component or definition type to the registry (once; a second call returns a builder that
// adds nothing) and lets its own static Reflect, if any, add the fields.
template <class T>
TypeBuilder<T> RegisterType(std::string name, TypeKind kind)
{
    TypeRegistry& registry = TypeRegistry::Global();
    if (const TypeInfo* existing = registry.Find<T>())
        return TypeBuilder<T>(const_cast<TypeInfo&>(*existing), false);
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = kind;
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::derived_from<T, Component>) {
            info.createComponent = [] {
                auto component = std::make_unique<T>();
                component->template NoteFrameHooksOf<T>();
                return std::unique_ptr<Component>(std::move(component));
            };
        } else {
            info.createAsset = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
        }
    }
    TypeInfo& added = registry.Add(std::move(info));
    TypeBuilder<T> builder(added, true);
    if constexpr (HasOwnReflect<T>)
        T::Reflect(builder);
    return builder;
}

} // namespace Detail

// Registers a component type under its content name. Its own static Reflect (if any) adds the fields;
// the returned builder can add a base and an execution order.
template <class T>
TypeBuilder<T> RegisterComponent(std::string name)
{
    static_assert(std::derived_from<T, Component>);
    return Detail::RegisterType<T>(std::move(name), TypeKind::Component);
}

// Registers a definition asset type: a content file {"type": name, ...fields}.
template <class T>
TypeBuilder<T> RegisterAsset(std::string name)
{
    static_assert(std::derived_from<T, Asset>);
    return Detail::RegisterType<T>(std::move(name), TypeKind::Asset);
}

} // namespace Engine
