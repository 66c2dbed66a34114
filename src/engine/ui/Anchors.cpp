/*
 * Reads an anchor area from a name in a fixed table, a list of four numbers or a point, and writes
 * it back as a rectangle.
 */
#include "engine/ui/Anchors.h"

namespace torvane {
namespace {

Anchors Point(float x, float y) {
    return {{x, y}, {x, y}};
}

const OrderedMap<Anchors> kNamedAnchors{
    {"top-left", Point(0, 1)},         {"top", Point(0.5f, 1)},         {"top-right", Point(1, 1)},
    {"left", Point(0, 0.5f)},          {"center", Point(0.5f, 0.5f)},   {"right", Point(1, 0.5f)},
    {"bottom-left", Point(0, 0)},      {"bottom", Point(0.5f, 0)},      {"bottom-right", Point(1, 0)},
    {"fill", Anchors::Fill()},         {"fill-top", {{0, 1}, {1, 1}}},  {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

}  // namespace

void Codec<Anchors>::Read(const Value& value, Anchors& out, ReadContext& context) {
    if (value.IsText()) {
        const Anchors* named = kNamedAnchors.Find(value.AsText());
        // An unknown name is reported and leaves the target as it was.
        if (!named) return context.Fail(value, value.AsText() + " is not a place such as top-left, center or fill");
        out = *named;
    } else if (value.AsList().size() == 4) {
        const auto area = Decode<Rect>(value, context);
        out = {area.min, area.max};
    } else {
        // A point sets both corners alike, so nothing stretches: [0.5, 1] gives the same anchors
        // as "top".
        out.min = out.max = Decode<Vec2>(value, context);
    }
}

Value Codec<Anchors>::Write(const Anchors& in) {
    // Names are not kept: "top" is written as the corners (0.5, 1) and (0.5, 1).
    return Codec<Rect>::Write({in.min, in.max});
}

}  // namespace torvane
