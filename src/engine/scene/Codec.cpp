/*
 * Converts the plain kinds of field between content values and C++ types. Each Form knows one
 * kind's written form, and the Codec members near the end are the same thin layer over all of
 * them: Read turns a failed Parse into an error that quotes kExpected and leaves the field as it
 * was. The template bodies are visible only here, so other sources rely on the instantiations at
 * the bottom.
 */
#include "engine/scene/Codec.h"

namespace torvane {
namespace {

/// Up to four numbers, or nothing if the value is not such a list.
std::optional<Vec4> ReadNumbers(const Value& value, size_t fewest, size_t most, Vec4 defaults = Vec4(0)) {
    const Value::List& list = value.AsList();
    if (list.size() < fewest || list.size() > most || !std::ranges::all_of(list, &Value::IsNumber)) return std::nullopt;
    // Places past the end of the list keep their defaults, so [1, 2] over zeros gives (1, 2, 0,
    // 0). The index stays inside a Vec4 because no caller allows more than four.
    for (int i = 0; i < std::ssize(list); ++i) defaults[i] = list[i].AsFloat();
    return defaults;
}

/// The written form of one plain kind: its description for an error, and the way in and out.
template <class T>
struct Form;

template <>
struct Form<bool> {
    static constexpr auto kExpected = "true or false";
    static std::optional<bool> Parse(const Value& v) { return v.IsBool() ? std::optional(v.AsBool()) : std::nullopt; }
    static Value Print(bool in) { return in; }
};

// bool is integral too, but its full specialisation above wins, so true is not read as a number.
template <std::integral T>
struct Form<T> {
    static constexpr auto kExpected = "a whole number";
    static std::optional<T> Parse(const Value& v) {
        // A number that does not fit is refused, not wrapped: 3000000000 suits uint32_t but not
        // int, and -1 suits no unsigned kind.
        return v.IsInt() && std::in_range<T>(v.AsInt64()) ? std::optional<T>(v.AsInt64()) : std::nullopt;
    }
    static Value Print(T in) { return in; }
};

template <std::floating_point T>
struct Form<T> {
    static constexpr auto kExpected = "a number";
    static std::optional<T> Parse(const Value& v) {
        return v.IsNumber() ? std::optional<T>(v.AsDouble()) : std::nullopt;
    }
    static Value Print(T in) { return in; }
};

template <>
struct Form<std::string> {
    static constexpr auto kExpected = "a text";
    static std::optional<std::string> Parse(const Value& v) {
        // Only lists and maps are refused; a bare number such as 12 becomes the text "12".
        return v.IsList() || v.IsMap() ? std::nullopt : std::optional(v.ToText());
    }
    static Value Print(const std::string& in) { return in; }
};

template <>
struct Form<Value> {
    static constexpr auto kExpected = "anything";
    static std::optional<Value> Parse(const Value& v) { return v; }
    static Value Print(const Value& in) { return in; }
};

/// A list of numbers, or one number for all of them. A z that is left out is 0.
template <int N, class Number>
struct Form<glm::vec<N, Number>> {
    using Vector = glm::vec<N, Number>;
    static constexpr auto kExpected = N == 2 ? "[x, y]" : (N == 3 ? "[x, y, z]" : "four numbers");
    static std::optional<Vector> Parse(const Value& v) {
        // One number fills every place, so 2 reads as (2, 2, 2) for a Vec3, where [3, 4] reads as
        // (3, 4, 0). Two and four places must be listed in full. Numbers pass through float, and
        // an integer vector drops their fractions.
        const auto numbers = v.IsNumber() ? Vec4(v.AsFloat()) : ReadNumbers(v, N == 3 ? 2 : N, N);
        return numbers ? std::optional(Vector(*numbers)) : std::nullopt;
    }
    // The components lie side by side in memory, so a pair of pointers serves as the range.
    static Value Print(const Vector& in) { return Value::List(&in[0], &in[0] + N); }
};

template <>
struct Form<Quat> {
    static constexpr auto kExpected = "degrees about z, or about [x, y, z]";
    static std::optional<Quat> Parse(const Value& v) {
        // A lone number turns about z, as 2D content needs: 90 is the same as [0, 0, 90].
        const auto angles = v.IsNumber() ? Vec4(0, 0, v.AsFloat(), 0) : ReadNumbers(v, 3, 3);
        return angles ? std::optional(Euler(*angles)) : std::nullopt;
    }
    static Value Print(const Quat& in) { return Form<Vec3>::Print(ToEuler(in)); }
};

template <>
struct Form<Rect> {
    static constexpr auto kExpected = "[left, bottom, right, top]";
    static std::optional<Rect> Parse(const Value& v) {
        const auto n = ReadNumbers(v, 4, 4);
        // [1, 2, 5, 6] gives min (1, 2) and max (5, 6).
        return n ? std::optional(Rect{{n->x, n->y}, {n->z, n->w}}) : std::nullopt;
    }
    static Value Print(const Rect& in) { return Form<Vec4>::Print({in.min, in.max}); }
};

template <>
struct Form<Color> {
    static constexpr auto kExpected = "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    static std::optional<Color> Parse(const Value& v) {
        // Alpha defaults to 1, so [1, 0, 0] is an opaque red. What is not such a list is tried as
        // hex text.
        const auto n = ReadNumbers(v, 3, 4, Vec4(1));
        return n ? Color{n->r, n->g, n->b, n->a} : Color::Parse(v.AsText());
    }
    static Value Print(const Color& in) { return in.ToHex(); }
};

template <>
struct Form<Curve> {
    static constexpr auto kExpected =
        "a number, [[time, value], ...], {smooth: [[time, value], ...]} or {keys: [[time, value, slope in, slope out], "
        "...]}";

    static std::optional<Curve> Parse(const Value& v) {
        if (v.IsNumber()) return Curve::Constant(v.AsFloat());
        const bool hasSlopes = v.Has("keys");
        // A bare list is joined by straight lines, and a map is smooth unless it has "keys". If
        // both names are present, "keys" wins.
        const Value& list = v.IsList() ? v : v[hasSlopes ? "keys" : "smooth"];
        if (!list.IsList()) return std::nullopt;

        std::vector<Curve::Key> keys;
        std::vector<Vec2> points;
        for (const Value& item : list.AsList()) {
            // Only keys may carry slopes, and those left out are 0: [1, 5] becomes a key at time 1
            // with value 5 that is flat on both sides. One bad item rejects the whole curve.
            const auto n = ReadNumbers(item, 2, hasSlopes ? 4 : 2);
            if (!n) return std::nullopt;
            keys.push_back({n->x, n->y, n->z, n->w});
            points.emplace_back(*n);
        }
        if (hasSlopes) return Curve(std::move(keys));
        return v.IsList() ? Curve::Linear(points) : Curve::Smooth(points);
    }

    static Value Print(const Curve& in) {
        Value::List keys;
        // Slopes are written out whichever form the curve was read from, in the order that Parse
        // takes them.
        for (const Curve::Key& key : in.Keys())
            keys.push_back(Form<Vec4>::Print({key.time, key.value, key.inSlope, key.outSlope}));
        return Value::Map{{"keys", keys}};
    }
};

}  // namespace

template <class T>
void Codec<T>::Read(const Value& value, T& out, ReadContext& context) {
    std::optional<T> parsed = Form<T>::Parse(value);
    // A text abc in a float field is reported as: expected a number, not abc.
    if (!parsed) return context.Fail(value, fmt::format("expected {}, not {}", Form<T>::kExpected, value.ToText()));
    out = std::move(*parsed);
}

template <class T>
Value Codec<T>::Write(const T& in) {
    return Form<T>::Print(in);
}

// A kind that is used elsewhere but has no line here compiles and then fails to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<uint32_t>;
template struct Codec<int64_t>;
template struct Codec<uint64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Value>;
template struct Codec<Vec2>;
template struct Codec<Vec2i>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<Curve>;

}  // namespace torvane
