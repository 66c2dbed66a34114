/*
 * Builds trees of nodes in two passes, so that a reference may point to something that comes later
 * in the same tree. AddTree makes the nodes and attaches their components, while ReadKey queues
 * each component with its fields, and ReadFields then works through that queue. Copy follows the
 * same order for live nodes: it makes the twins first and copies the components' data once they
 * exist.
 */
#include "engine/scene/NodeBuilder.h"

namespace torvane {

Node& NodeBuilder::AddTree(Node& holder, std::string_view name, const Value& description) {
    Node& node = holder.AddChild(std::string(name));
    // Set before the keys are read, so that a "layer" key can override it, and before the children
    // are made, so that they inherit the final value.
    node.m_Layer = holder.m_Layer;
    for (const auto& [key, value] : description.AsMap()) ReadKey(node, key, value);
    for (const auto& [childName, child] : description["children"].AsMap()) AddTree(node, childName, child);
    return node;
}

void NodeBuilder::ReadKey(Node& node, std::string_view key, const Value& value) {
    ReadContext context(&node);
    if (key == "name") {
        node.m_Name = Decode<std::string>(value, context);
        Node::NoteReshaped();
    } else if (key == "position") {
        node.m_LocalPosition = Decode<Vec3>(value, context);
    } else if (key == "rotation") {
        node.m_LocalRotation = Decode<Quat>(value, context);
    } else if (key == "scale") {
        node.m_LocalScale = Decode<Vec3>(value, context);
        // A scale of two numbers, such as [2, 3], ends with z = 1.
        if (value.AsList().size() == 2) node.m_LocalScale.z = 1;
    } else if (key == "active") {
        node.m_ActiveSelf = Decode<bool>(value, context);
        Node::NoteReshaped();
    } else if (key == "layer") {
        node.m_Layer = ReadLayer(value, context);
    } else if (key == "tag") {
        node.m_Tag = Decode<std::string>(value, context);
    } else if (const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#'))); type && type->create) {
        // Whatever follows '#' only keeps the map's keys apart: "Light#2" is looked up as "Light".
        m_Unread.emplace_back(&node.Attach(type->create(), *type), &value);
    } else if (key != "children") {
        context.Fail(value, fmt::format("there is no component {}", key));
    }
}

void NodeBuilder::ReadFields() {
    // The queue is emptied before the loop starts, so a second call does not read the same fields
    // again.
    for (const auto& [component, fields] : std::exchange(m_Unread, {})) component->ReadFields(*fields);
}

Node& NodeBuilder::Copy(Node& original, Node& holder) {
    RefMap copies;
    std::vector<std::pair<const Component*, Component*>> twins;
    Node* top = nullptr;

    const auto copyTree = [&](auto& self, const Node& from, Node& parent) -> void {
        Node& to = parent.AddChild(from.m_Name);
        if (!top) top = &to;
        to.m_Tag = from.m_Tag;
        to.m_Layer = from.m_Layer;
        to.m_ActiveSelf = from.m_ActiveSelf;
        to.m_LocalPosition = from.m_LocalPosition;
        to.m_LocalRotation = from.m_LocalRotation;
        to.m_LocalScale = from.m_LocalScale;
        Node::NoteReshaped();
        copies.Add(from, to);

        for (const Component& component : from.EachComponent()) {
            Component& twin = to.Attach(component.GetType().create(), component.GetType());
            twin.SetEnabled(component.IsEnabled());
            copies.Add(component, twin);
            twins.emplace_back(&component, &twin);
        }
        for (const Node& child : from.EachChild()) {
            if (&child != top) self(self, child, to);  // the copy may be going inside the original
        }
    };
    copyTree(copyTree, original, holder);

    // This waits until the whole tree is copied, because `copies` must already pair each original
    // with its twin when the data is copied. The casts to void give the address of the complete
    // object, wherever its Component base lies within it.
    for (const auto& [from, to] : twins)
        from->GetType().Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), copies);
    return *top;
}

}  // namespace torvane
