#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Makes trees of nodes, from content or from other nodes, without waking them.
///
/// A node is described by a map. Its own keys are name, position, rotation, scale, active, layer, tag and children,
/// which maps names to nodes. Every other key is a component's class ("Light", or "Light#2" for a second one) with
/// that component's fields. A node without a layer takes its parent's.
class NodeBuilder {
public:
    /// Makes the nodes and components. The description must last until ReadFields.
    Node& AddTree(Node& holder, std::string_view name, const Value& description);
    /// Sets the components' fields, now that everything they could refer to exists.
    void ReadFields();

    static Node& Copy(Node& original, Node& holder);

private:
    void ReadKey(Node& node, std::string_view key, const Value& value);

    std::vector<std::pair<Component*, const Value*>> m_Unread;
};

}  // namespace torvane
