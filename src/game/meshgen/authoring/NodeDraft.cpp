/*
 * Reads and edits scene nodes held as nested maps, where children sit by name under a "children"
 * key and each component's fields under the component's own key. Collect walks that tree for the
 * lookups, while Child and Fields go through MapAt, which adds what is missing. The lookups hand
 * out pointers into the maps, so a caller finishes with them before adding or removing nodes
 * beside them.
 */
#include "game/meshgen/authoring/NodeDraft.h"

namespace torvane::NodeDraft {
namespace {

void Collect(Value& parent, const std::string& prefix, Search search, std::vector<Found>& found) {
    if (!parent.Has("children")) return;
    for (auto& [name, child] : parent.EditMap()["children"].EditMap()) {
        if (search == Search::ActiveOnly && !child["active"].AsBool(true)) continue;
        found.push_back({&child, prefix + name});
        Collect(child, prefix + name + "/", search, found);
    }
}

template <class T>
T ReadOr(const Value& value, T fallback) {
    ReadContext context;
    return value.IsNull() ? fallback : Decode<T>(value, context);
}

Value& MapAt(Value& holder, std::string_view key) {
    // An entry that is missing or not a map ends up as an empty map, so any other value that stood
    // there is lost.
    Value& entry = holder.EditMap()[key];
    if (!entry.IsMap()) {
        entry = Value::Map{};
        entry.SetOrigin(holder.GetOrigin());
    }
    return entry;
}

}  // namespace

std::vector<Found> Descendants(Value& top, Search search) {
    std::vector<Found> found;
    Collect(top, "", search, found);
    return found;
}

Found FindDescendant(Value& top, std::string_view name) {
    for (const Found& found : Descendants(top)) {
        if (LastPathPiece(found.path) == name) return found;
    }
    return {};
}

Found FindLastRenderer(Value& top, Search search) {
    Found last;
    for (const Found& found : Descendants(top, search)) {
        if (found.node->Has("MeshRenderer")) last = found;
    }
    return last;
}

Value& Child(Value& parent, std::string_view name) {
    return MapAt(MapAt(parent, "children"), name);
}

bool RemoveDescendant(Value& top, std::string_view name) {
    if (!top.Has("children")) return false;
    Value::Map& children = top.EditMap()["children"].EditMap();
    // Direct children go first, then each subtree in turn. The walk ends at the first removal, so
    // a second node of that name stays.
    return children.Remove(name) ||
           std::ranges::any_of(children, [&](auto& child) { return RemoveDescendant(child.second, name); });
}

Value& Fields(Value& node, std::string_view component) {
    return MapAt(node, component);
}

Vec3 Position(const Value& node) {
    return ReadOr(node["position"], Vec3(0));
}

void SetPosition(Value& node, const Vec3& position) {
    node.Set("position", Codec<Vec3>::Write(position));
}

Mat4 LocalMatrix(const Value& node) {
    Vec3 scale = ReadOr(node["scale"], Vec3(1));
    // A scale written as two numbers, such as 2 and 3, becomes (2, 3, 1).
    if (node["scale"].AsList().size() == 2) scale.z = 1;
    return ComposeMatrix(Position(node), ReadOr(node["rotation"], kNoRotation), scale);
}

}  // namespace torvane::NodeDraft
