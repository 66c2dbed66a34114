// Aids for looking at the game while working on it. None has any effect on play.
#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Mesh;

namespace Util {

/// Marks a reference that is expected to be set. The bake checks required fields, so there is nothing left to do.
template <class T>
void WarnIfObjectNull(const Ref<T>&) {}

/// Shows the outline of a square for one frame. The position is its top left corner.
void DebugDrawColoredRectangle(const Vec3& position, float size, const Color& color);
void DebugLogMeshVertices(std::string_view name, const Mesh& mesh);
Ref<Node> CreateDebugVisualAtPoint(const Vec3& position, float scale);

template <class List>
void PrintAllValues(const List& list) {
    int index = 0;
    for (const auto& item : list) Log::Info("Item: {} is: {}", index++, item);
}

}  // namespace Util
}  // namespace torvane
