// How each kind of field is read from content, shown to an inspector and carried into a copy.
// To support another kind, specialise Codec beside its definition.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/TypeInfo.h"

namespace torvane {

/// Pairs each node and component of a tree with its copy, so that references inside the tree stay inside the copy.
class RefMap {
public:
    void Add(const Object& original, Object& copy) { m_Copies[original.GetObjectId().slot] = &copy; }

    template <class T>
    Ref<T> Redirect(const Ref<T>& ref) const {
        const auto found = ref ? m_Copies.find(ref.Id().slot) : m_Copies.end();
        return found == m_Copies.end() ? ref : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<uint32_t, Object*> m_Copies;
};

/// The codec of the plain kinds, which are listed with their written forms in Codec.cpp.
/// One that holds references also has Copy(from, to, RefMap).
template <class T>
struct Codec {
    static void Read(const Value& value, T& out, ReadContext& context);
    static Value Write(const T& in);
};

template <class T>
void CopyField(const T& from, T& to, const RefMap& copies) {
    if constexpr (requires { Codec<T>::Copy(from, to, copies); }) {
        Codec<T>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

/// Reads a whole value of any kind that has a codec.
template <class T>
T Decode(const Value& value, ReadContext& context) {
    T result{};
    Codec<T>::Read(value, result, context);
    return result;
}

/// By name where the enumeration has names, or by number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Value& value, T& out, ReadContext& context) {
        if constexpr (NamedEnum<T>) {
            if (const std::optional<T> named = ParseEnum<T>(value.AsText())) return void(out = *named);
        }
        if (!value.IsInt()) return context.Fail(value, value.ToText() + " is not a " + ClassName(typeid(T)));
        out = static_cast<T>(value.AsInt());
    }

    static Value Write(T in) {
        if constexpr (NamedEnum<T>) return EnumName(in);
        return static_cast<int>(in);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& out, ReadContext& context) {
        if (value.IsNull()) {
            out = nullptr;
        } else if constexpr (std::same_as<T, Node>) {
            out = context.FindNode(value);
        } else {
            const auto isT = [](auto& component) { return dynamic_cast<T*>(&component) != nullptr; };
            out = dynamic_cast<T*>(context.FindComponent(value, isT, ClassName(typeid(T))));
        }
    }

    static Value Write(const Ref<T>& in) { return in ? Value(dynamic_cast<const Object&>(*in).DebugName()) : Value(); }
    static void Copy(const Ref<T>& from, Ref<T>& to, const RefMap& copies) { to = copies.Redirect(from); }
};

/// A list; one item may stand alone, unless it is itself written as a list.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& out, ReadContext& context) {
        out.clear();
        if (!value.IsList()) out.push_back(Decode<T>(value, context));
        for (const Value& item : value.AsList()) out.push_back(Decode<T>(item, context));
    }

    static Value Write(const std::vector<T>& in) {
        Value::List list;
        for (const T& item : in) list.push_back(Codec<T>::Write(item));
        return list;
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const RefMap& copies) {
        to.clear();
        for (const T& item : from) {
            T copy{};
            CopyField(item, copy, copies);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Value& value, std::array<T, N>& out, ReadContext& context) {
        if (value.AsList().size() != N) return context.Fail(value, fmt::format("expected a list of {}", N));
        for (size_t i = 0; i < N; ++i) Codec<T>::Read(value.At(i), out[i], context);
    }

    static Value Write(const std::array<T, N>& in) { return Codec<std::vector<T>>::Write({in.begin(), in.end()}); }

    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const RefMap& copies) {
        for (size_t i = 0; i < N; ++i) CopyField(from[i], to[i], copies);
    }
};

template <class T>
struct Codec<OrderedMap<T>> {
    static void Read(const Value& value, OrderedMap<T>& out, ReadContext& context) {
        if (!value.IsMap()) return context.Fail(value, "expected a map");
        out.clear();
        for (const auto& [key, item] : value.AsMap()) out.Append(key, Decode<T>(item, context));
    }

    static Value Write(const OrderedMap<T>& in) {
        Value::Map map;
        for (const auto& [key, item] : in) map.Append(key, Codec<T>::Write(item));
        return map;
    }

    static void Copy(const OrderedMap<T>& from, OrderedMap<T>& to, const RefMap& copies) {
        to.clear();
        for (const auto& [key, item] : from) CopyField(item, to.Append(key, T{}), copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& out, ReadContext& context) {
        out = value.IsNull() ? std::nullopt : std::optional(Decode<T>(value, context));
    }

    static Value Write(const std::optional<T>& in) { return in ? Codec<T>::Write(*in) : Value(); }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const RefMap& copies) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), copies);
    }
};

}  // namespace torvane
