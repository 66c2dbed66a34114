// Reading what an author wrote, for importers. A mistake throws BakeError.
#pragma once

#include "bake/BakeError.h"
#include "engine/scene/Codec.h"

namespace torvane {

/// Reads any plain kind of field, written as it would be in a component. Null gives the fallback.
template <class T>
T ReadOr(const Value& value, T fallback) {
    if (value.IsNull()) return fallback;
    ReadContext context;
    Codec<T>::Read(value, fallback, context);
    if (context.HasFailed()) throw BakeError(value, value.ToText() + " does not fit here");
    return fallback;
}

/// From the keys position, rotation and scale, as a node has them.
inline Mat4 PoseOf(const Value& map) {
    Vec3 scale = ReadOr(map["scale"], Vec3(1));
    if (map["scale"].AsList().size() == 2) scale.z = 1;
    return ComposeMatrix(ReadOr(map["position"], Vec3(0)), ReadOr(map["rotation"], kNoRotation), scale);
}

/// Catches misspelt keys. The known ones are separated by blanks.
inline void RequireKnownKeys(const Value& map, std::string_view known) {
    if (!map.IsMap()) throw BakeError(map, "expected a map");
    const std::vector<std::string> keys = Split(known, ' ');
    for (const auto& [key, value] : map.AsMap()) {
        if (std::ranges::count(keys, key) == 0)
            throw BakeError(value, fmt::format("{} is not one of: {}", key, Trim(known)));
    }
}

}  // namespace torvane
