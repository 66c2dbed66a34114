#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Codec.h"

namespace torvane {

/// A number that is drawn anew each time. It is written as [low, high], or as one number.
struct FloatRange {
    float Draw(RandomStream& random) const { return random.Range(low, high); }

    float low = 0;
    float high = low;
};

template <>
struct Codec<FloatRange> {
    static void Read(const Value& value, FloatRange& out, ReadContext& context) {
        const Vec2 ends = value.IsList() ? Decode<Vec2>(value, context) : Vec2(Decode<float>(value, context));
        out = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
    }
    static Value Write(const FloatRange& in) { return Value::List{in.low, in.high}; }
};

}  // namespace torvane
