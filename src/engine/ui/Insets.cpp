/*
 * Reads insets from a map of sides, a list of four or a pair, and writes them as four numbers.
 */
#include "engine/ui/Insets.h"

namespace torvane {

void Codec<Insets>::Read(const Value& value, Insets& out, ReadContext& context) {
    if (value.IsMap()) {
        const OrderedMap<float*> sides{
            {"left", &out.left}, {"bottom", &out.bottom}, {"right", &out.right}, {"top", &out.top}};
        // Clears earlier values, so that sides the map leaves out become 0.
        out = {};
        for (const auto& [name, distance] : value.AsMap()) {
            // Stops at the first unknown side; those read before it stay set.
            if (!sides.Contains(name)) return context.Fail(distance, name + " is not a side");
            Codec<float>::Read(distance, **sides.Find(name), context);
        }
    } else if (value.AsList().size() == 4) {
        const auto sides = Decode<Vec4>(value, context);
        out = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        const auto both = Decode<Vec2>(value, context);
        // [10, 20] gives 10 at left and right, 20 at bottom and top.
        out = {both.x, both.y, both.x, both.y};
    }
}

Value Codec<Insets>::Write(const Insets& in) {
    return Value::List{in.left, in.bottom, in.right, in.top};
}

}  // namespace torvane
