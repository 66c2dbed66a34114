#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace torvane {
namespace {

using Json = nlohmann::ordered_json;

/// Values are copied and freed recursively, so text from outside must not decide how deep the stack goes.
constexpr int kDeepestNesting = 64;

/// Makes the value as the parser reads it, without a document of the library's own in between. Each list or map that
/// is still open waits on a stack for its members, so every member is added once, in constant time.
class ValueBuilder {
public:
    std::optional<Value> Take() { return std::move(m_Value); }

    bool null() { return Add(Value()); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_unsigned(uint64_t number) {
        return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(size_t) { return Open(true); }
    bool key(std::string& key) {
        m_Open.back().key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(false); }
    bool end_array() { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Container {
        bool isMap;
        Value::List list;
        Value::Map map;
        std::string key;  // of the map's next member
        // A key may come twice: its last value counts, in the first one's place.
        std::unordered_map<std::string, size_t> places;
    };

    bool Open(bool isMap) {
        if (m_Open.size() >= kDeepestNesting) return false;
        m_Open.push_back({.isMap = isMap});
        return true;
    }

    bool Close() {
        Container closed = std::move(m_Open.back());
        m_Open.pop_back();
        return closed.isMap ? Add(std::move(closed.map)) : Add(std::move(closed.list));
    }

    bool Add(Value value) {
        if (m_Open.empty()) {
            m_Value = std::move(value);
            return true;
        }
        Container& container = m_Open.back();
        if (!container.isMap) {
            container.list.push_back(std::move(value));
            return true;
        }
        const auto [place, isNew] = container.places.try_emplace(container.key, container.map.size());
        if (isNew) {
            container.map.Append(std::move(container.key), std::move(value));
        } else {
            (container.map.begin() + static_cast<ptrdiff_t>(place->second))->second = std::move(value);
        }
        return true;
    }

    std::vector<Container> m_Open;
    std::optional<Value> m_Value;
};

Json FromValue(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInt()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsText()) return value.AsText();
    if (value.IsList()) {
        Json list = Json::array();
        for (const Value& item : value.AsList()) list.push_back(FromValue(item));
        return list;
    }
    if (value.IsMap()) {
        // Straight onto the end: the library's own insertion would look through the keys before it for each one.
        Json map = Json::object();
        auto& members = map.get_ref<Json::object_t&>();
        members.reserve(value.AsMap().size());
        for (const auto& [key, item] : value.AsMap()) members.emplace_back(key, FromValue(item));
        return map;
    }
    return nullptr;
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.Take();
}

std::string ToJson(const Value& value) {
    return FromValue(value).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace torvane
