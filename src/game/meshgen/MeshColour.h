#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Marks a node with a colour, for its author's sake. Play never reads it.
class MeshColour final : public Component {
public:
    static void Describe(Type<MeshColour>& type);

    static inline std::vector<Color> savedColours;

    Color meshColour{0, 0, 1};
};

}  // namespace torvane
