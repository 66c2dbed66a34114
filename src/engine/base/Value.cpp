/*
 * Reads a variant tree by falling back instead of failing: a getter of the wrong kind returns its
 * fallback or a shared empty object, so lookups can be chained through absent keys. Editing
 * instead replaces a value of the wrong kind.
 */
#include "engine/base/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>
#include <set>

#include "engine/base/Json.h"

namespace torvane {
namespace {

template <class T>
const T& Nothing() {
    // Callers get a reference, so the empty object must outlive the call. There is one for each
    // type.
    static const T nothing;
    return nothing;
}

template <class T, class Variant>
const T& GetOrNothing(const Variant& data) {
    const T* held = std::get_if<T>(&data);
    return held ? *held : Nothing<T>();
}

}  // namespace

Origin Origin::At(std::string_view file, int line) {
    static std::mutex mutex;
    // A set does not move its elements as it grows, so the pointers held by origins stay valid,
    // and equal names share one.
    [[clang::no_destroy]] static std::set<std::string> files;
    const std::scoped_lock lock(mutex);
    return {&*files.emplace(file).first, line};
}

std::string Origin::ToText() const {
    return file ? fmt::format("{}:{}", *file, line) : "(no file)";
}

Value::Value() = default;
Value::Value(bool flag) : m_Data(flag) {}
Value::Value(int64_t number) : m_Data(number) {}
Value::Value(double number) : m_Data(number) {}
Value::Value(std::string text) : m_Data(std::move(text)) {}
Value::Value(List list) : m_Data(std::move(list)) {}
Value::Value(Map map) : m_Data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(m_Data) : fallback;
}

int Value::AsInt(int fallback) const {
    const int64_t wide = AsInt64(fallback);
    // A number too wide for an int gives the fallback, not its low bits.
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

int64_t Value::AsInt64(int64_t fallback) const {
    if (IsInt()) return std::get<int64_t>(m_Data);
    // The bound comes before the cast, which is undefined for a double out of range. NaN fails it
    // too, and -2.9 becomes -2.
    return IsNumber() && std::abs(AsDouble()) < 0x1p63 ? static_cast<int64_t>(AsDouble()) : fallback;
}

double Value::AsDouble(double fallback) const {
    if (IsInt()) return static_cast<double>(std::get<int64_t>(m_Data));
    return IsNumber() ? std::get<double>(m_Data) : fallback;
}

const std::string& Value::AsText() const {
    return GetOrNothing<std::string>(m_Data);
}
const Value::List& Value::AsList() const {
    return GetOrNothing<List>(m_Data);
}
const Value::Map& Value::AsMap() const {
    return GetOrNothing<Map>(m_Data);
}

std::string Value::ToText() const {
    return IsText() || IsNull() ? AsText() : ToJson(*this);
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = AsMap().Find(key);
    return found ? *found : Nothing<Value>();
}

const Value& Value::At(size_t index) const {
    return index < AsList().size() ? AsList()[index] : Nothing<Value>();
}

Value::List& Value::EditList() {
    // A value of another kind loses its old contents here.
    return IsList() ? std::get<List>(m_Data) : m_Data.emplace<List>();
}
Value::Map& Value::EditMap() {
    return IsMap() ? std::get<Map>(m_Data) : m_Data.emplace<Map>();
}

bool Value::operator==(const Value& other) const {
    // The kind counts as well, so the integer 1 differs from the double 1.0.
    return m_Data == other.m_Data;
}

}  // namespace torvane
