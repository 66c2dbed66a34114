// Layers sort nodes for cameras, physics and rays. Content names them in settings/Layers.
#pragma once

#include "engine/scene/Codec.h"

namespace torvane {

inline constexpr int kLayerCount = 32;

std::optional<int> FindLayer(std::string_view name);
/// A layer written as its name or its number.
int ReadLayer(const Value& value, ReadContext& context);

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::same_as<int> auto... layers) { return {(0u | ... | (1u << layers))}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer, a list of layers, "all", or {except: layers}.
template <>
struct Codec<LayerMask> {
    static void Read(const Value& value, LayerMask& out, ReadContext& context);
    static Value Write(LayerMask in);
};

}  // namespace torvane
