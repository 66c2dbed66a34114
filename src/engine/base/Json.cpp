#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

namespace torvane {
namespace {

using Json = nlohmann::ordered_json;

/// Values are copied and freed recursively, so text from outside must not decide how deep the stack goes.
constexpr int kDeepestNesting = 64;

Value ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<double>();
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(ToValue(item));
        return list;
    }
    if (json.is_object()) {
        Value::Map map;
        for (const auto& [key, item] : json.items()) map.Append(key, ToValue(item));
        return map;
    }
    return {};
}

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
        Json map = Json::object();
        for (const auto& [key, item] : value.AsMap()) map[key] = FromValue(item);
        return map;
    }
    return nullptr;
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kDeepestNesting;
        return !tooDeep;
    };
    const Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return ToValue(json);
}

std::string ToJson(const Value& value) {
    return FromValue(value).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace torvane
