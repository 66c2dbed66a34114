/*
 * Turns layers as content writes them into numbers and bit masks, and masks back into lists of
 * numbers, looking names up in the Layers settings.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Resources.h"

namespace torvane {
namespace {

struct LayerNames {
    static constexpr std::string_view kResourceKind = "settings";
    static void Describe(Type<LayerNames>& type) { type.Field("layers", &LayerNames::layers); }

    OrderedMap<int> layers;
};

}  // namespace

std::optional<int> FindLayer(std::string_view name) {
    const auto names = Resources::Load<LayerNames>("Layers");
    const int* layer = names ? names->layers.Find(name) : nullptr;
    return layer ? std::optional(*layer) : std::nullopt;
}

int ReadLayer(const Value& value, ReadContext& context) {
    // An unknown name becomes -1, so the one range check below catches it along with numbers
    // outside 0 to 31.
    const int layer = value.IsInt() ? value.AsInt(-1) : FindLayer(value.AsText()).value_or(-1);
    if (layer >= 0 && layer < kLayerCount) return layer;
    context.Fail(value, "there is no layer " + value.ToText());
    return 0;
}

void Codec<LayerMask>::Read(const Value& value, LayerMask& out, ReadContext& context) {
    if (value.IsList()) {
        out = {};
        for (const Value& layer : value.AsList()) out = out | LayerMask::Of(ReadLayer(layer, context));
    } else if (value.Has("except")) {
        // {except: [0, 2]} decodes the inner list to bits 0b101 and inverts them, which leaves
        // every layer but 0 and 2.
        out = ~Decode<LayerMask>(value["except"], context);
    } else {
        // "all" has this meaning only when it stands alone; inside a list it is looked up as a
        // layer's name.
        out = value.AsText() == "all" ? LayerMask::All() : LayerMask::Of(ReadLayer(value, context));
    }
}

Value Codec<LayerMask>::Write(LayerMask in) {
    // The result is a list of numbers whatever form was read, so {except: 0} is written as 1 to
    // 31.
    Value::List layers;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (in.Contains(layer)) layers.emplace_back(layer);
    }
    return layers;
}

}  // namespace torvane
