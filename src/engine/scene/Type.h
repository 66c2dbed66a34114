#pragma once

#include <functional>

#include "engine/scene/Codec.h"

/// Makes a component class known to content by its name. It goes in the class's source file.
#define REGISTER_COMPONENT(Class)                                           \
    [[maybe_unused]] static const ::torvane::TypeInfo& kRegistered##Class = \
        ::torvane::TypeInfo::Register(::torvane::TypeOf<Class>())

namespace torvane {

template <class T>
const TypeInfo& TypeOf();

/// What a component or record fills in, once, in its `static void Describe(Type<T>&)`. That one declaration serves
/// loading, copying, checking content, bindings, animation events and inspection.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_Info(info) {}

    /// Takes over the fields, operations and order of a base class. A class without a Describe of its own does so
    /// anyway.
    template <class Base>
    void Extends() {
        m_Info.base = &TypeOf<Base>();
        m_Info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        m_Info.order = m_Info.base->order;
    }

    /// A field that content may set.
    template <class M, class Owner>
    FieldInfo& Field(const char* name, M Owner::* member) {
        return Add(std::make_unique<MemberField<M>>(member), name, FieldInfo::Role::Optional);
    }

    /// A field that content must set.
    template <class M, class Owner>
    FieldInfo& Required(const char* name, M Owner::* member) {
        return Add(std::make_unique<MemberField<M>>(member), name, FieldInfo::Role::Required);
    }

    /// Run-time state that a playtest may look at or arrange.
    template <class M, class Owner>
    void State(const char* name, M Owner::* member) {
        Add(std::make_unique<MemberField<M>>(member), name, FieldInfo::Role::State);
    }

    /// A field that goes through accessors, because setting it has consequences.
    template <class Getter, class Setter>
    FieldInfo& Property(const char* name, Getter get, Setter set) {
        return Add(std::make_unique<AccessorField<Getter, Setter>>(get, set), name, FieldInfo::Role::Optional);
    }

    /// A method of at most one argument that can be called by name.
    template <class Result, class Owner, class... Arg>
    void Operation(const char* name, Result (Owner::*method)(Arg...)) {
        static_assert(sizeof...(Arg) <= 1);
        m_Info.operations.push_back(std::make_unique<Method<decltype(method), std::decay_t<Arg>...>>(method));
        m_Info.operations.back()->name = name;
    }

    /// Components of a lower order wake and run their hooks first. The default is 0.
    void Order(int order) { m_Info.order = order; }

private:
    template <class M>
    struct MemberField final : FieldInfo {
        explicit MemberField(M T::* pointer) : member(pointer) {}

        void Read(void* object, const Value& value, ReadContext& context) const override {
            Codec<M>::Read(value, static_cast<T*>(object)->*member, context);
        }
        Value Write(const void* object) const override {
            return Codec<M>::Write(static_cast<const T*>(object)->*member);
        }
        void Copy(const void* from, void* to, const RefMap& copies) const override {
            CopyField(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, copies);
        }

        M T::* member;
    };

    template <class Getter, class Setter>
    struct AccessorField final : FieldInfo {
        using M = std::decay_t<std::invoke_result_t<Getter, const T&>>;

        AccessorField(Getter getter, Setter setter) : get(getter), set(setter) {}

        void Read(void* object, const Value& value, ReadContext& context) const override {
            std::invoke(set, *static_cast<T*>(object), Decode<M>(value, context));
        }
        Value Write(const void* object) const override {
            return Codec<M>::Write(std::invoke(get, *static_cast<const T*>(object)));
        }
        void Copy(const void* from, void* to, const RefMap& copies) const override {
            M copy{};
            CopyField<M>(std::invoke(get, *static_cast<const T*>(from)), copy, copies);
            std::invoke(set, *static_cast<T*>(to), std::move(copy));
        }

        Getter get;
        Setter set;
    };

    template <class Pointer, class... Arg>
    struct Method final : OperationInfo {
        explicit Method(Pointer pointer) : method(pointer) {}

        void Call(void* object, [[maybe_unused]] const Value& argument,
                  [[maybe_unused]] ReadContext& context) const override {
            (static_cast<T*>(object)->*method)(Decode<Arg>(argument, context)...);
        }

        Pointer method;
    };

    FieldInfo& Add(std::unique_ptr<FieldInfo> field, const char* name, FieldInfo::Role role) {
        field->name = name;
        field->role = role;
        return *m_Info.fields.emplace_back(std::move(field));
    }

    TypeInfo& m_Info;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace detail {

/// The class that T's Describe was written for: T itself, or the base that T inherits it from.
template <class Describer>
Describer* DescriberOf(void (*)(Type<Describer>&));

/// A hook is overridden unless naming it through T still gives Component's own, which is public.
template <class Hook>
concept DefaultHook = std::same_as<Hook, void (Component::*)()>;

template <class T, class Base>
std::unique_ptr<Base> Create() {
    return std::make_unique<T>();
}

template <class T>
void DescribeComponent(TypeInfo& info) {
    info.hooks.start = !requires {
        { &T::OnStart } -> DefaultHook;
    };
    info.hooks.physicsStep = !requires {
        { &T::OnPhysicsStep } -> DefaultHook;
    };
    info.hooks.update = !requires {
        { &T::OnUpdate } -> DefaultHook;
    };
    info.hooks.lateUpdate = !requires {
        { &T::OnLateUpdate } -> DefaultHook;
    };
    info.hooks.moved = !requires {
        { &T::OnMoved } -> DefaultHook;
    };
    if constexpr (std::is_default_constructible_v<T>) info.create = &Create<T, Component>;
}

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo info{.name = ClassName(typeid(T)), .cppType = &typeid(T)};
    Type<T> type(info);
    using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
    if constexpr (std::same_as<Describer, T>) {
        T::Describe(type);
    } else {
        type.template Extends<Describer>();
    }
    if constexpr (std::is_base_of_v<Component, T>) DescribeComponent<T>(info);
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    [[clang::no_destroy]] static const TypeInfo info = detail::BuildTypeInfo<T>();
    return info;
}

/// A record is written as a map of its fields.
template <Described T>
struct Codec<T> {
    static void Read(const Value& value, T& out, ReadContext& context) { TypeOf<T>().Read(&out, value, context); }
    static Value Write(const T& in) { return TypeOf<T>().Write(&in); }
    static void Copy(const T& from, T& to, const RefMap& copies) { TypeOf<T>().Copy(&from, &to, copies); }
};

}  // namespace torvane
