#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace torvane {

/// The place in a content file where something was written.
struct Origin {
    const std::string* file = nullptr;  // interned, so it is never freed
    int line = 0;

    static Origin At(std::string_view file, int line);
    /// "file:line"
    std::string ToText() const;
};

/// A tree of plain data: what JSON, content and the playtest driver's answers are made of.
///
/// Reading is forgiving: a missing key or index gives null, and a value of another kind gives the fallback.
class Value {
public:
    using List = std::vector<Value>;
    using Map = OrderedMap<Value>;

    Value();
    Value(bool flag);
    Value(int64_t number);
    Value(double number);
    Value(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
    Value(float number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(const void*) = delete;  // or any pointer would become a flag
    Value(List list);
    Value(Map map);

    // Out of line, because a recursive variant is slow to compile in every file that copies one.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInt() const { return Holds<int64_t>(); }
    bool IsNumber() const { return IsInt() || Holds<double>(); }
    bool IsText() const { return Holds<std::string>(); }
    bool IsList() const { return Holds<List>(); }
    bool IsMap() const { return Holds<Map>(); }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    double AsDouble(double fallback = 0) const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    /// A text as it is, null as nothing, and anything else as JSON.
    std::string ToText() const;

    bool Has(std::string_view key) const { return AsMap().Contains(key); }
    const Value& operator[](std::string_view key) const;
    const Value& At(size_t index) const;

    // These make the value a list or a map if it is not one.
    List& EditList();
    Map& EditMap();
    Value& Set(std::string_view key, Value value) { return EditMap()[key] = std::move(value); }
    Value& Push(Value value) { return EditList().emplace_back(std::move(value)); }

    /// Plain records packed as bytes in a text: how bulky baked data such as vertices is stored.
    template <class T>
    static Value Pack(const std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        return std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    }

    template <class T>
    std::vector<T> Unpack() const {
        std::vector<T> items(AsText().size() / sizeof(T));
        if (!items.empty()) std::memcpy(items.data(), AsText().data(), items.size() * sizeof(T));
        return items;
    }

    Origin GetOrigin() const { return m_Origin; }
    void SetOrigin(Origin origin) { m_Origin = origin; }

    /// Compares contents, not origins.
    bool operator==(const Value& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_Data);
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> m_Data;
    Origin m_Origin;
};

}  // namespace torvane
