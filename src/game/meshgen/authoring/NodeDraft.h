// Editing nodes while they are still plain data, written as content writes them. Live nodes belong to one thread and
// need the whole game; these need neither.
#pragma once

#include "engine/scene/Node.h"

namespace torvane::NodeDraft {

/// A node and the way to it from where the search began. It is good until that node gains or loses a sibling.
struct Found {
    explicit operator bool() const { return node != nullptr; }

    Value* node = nullptr;
    std::string path;
};

/// Parents before their children, without the top node itself.
std::vector<Found> Descendants(Value& top, Search search = Search::IncludeInactive);
Found FindDescendant(Value& top, std::string_view name);
/// The last descendant that draws a mesh.
Found FindLastRenderer(Value& top, Search search);

/// The child of that name, added if there is none.
Value& Child(Value& parent, std::string_view name);
/// False if there is no such descendant.
bool RemoveDescendant(Value& top, std::string_view name);
/// The fields of a component, which is added if the node has none of that class.
Value& Fields(Value& node, std::string_view component);

Vec3 Position(const Value& node);
void SetPosition(Value& node, const Vec3& position);
/// Takes a point from the node's space to its parent's.
Mat4 LocalMatrix(const Value& node);

}  // namespace torvane::NodeDraft
