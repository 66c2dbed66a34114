#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Value.h"

namespace torvane {

class Component;
class Node;

/// What reading a field needs besides its value: where references start from, and where mistakes are reported.
///
/// A reference names a node by the end of its path ("Rotor", "Body/Rotor"). The nearest match wins: the search covers
/// the descendants of the node being read, shallowest first, and then widens one ancestor at a time. "." is the node
/// itself, ".." its parent, "@Effects/Dust" a template, and "Rotor:Animator" picks a component by its class.
class ReadContext {
public:
    using NameCheck = std::function<bool(std::string_view kind, std::string_view name)>;

    explicit ReadContext(Node* node = nullptr) : m_Node(node) {}

    /// Logs an error that starts with the value's file and line.
    void Fail(const Value& at, std::string_view message);
    bool HasFailed() const { return m_Failed; }

    Node* GetNode() const { return m_Node; }
    /// These two report a reference that leads nowhere.
    Node* FindNode(const Value& reference);
    Component* FindComponent(const Value& reference, const std::function<bool(Component&)>& suits,
                             std::string_view wanted);

    /// Reports a name, or each name in a list, that the name check does not know.
    void CheckNames(std::string_view kind, const Value& names);
    /// Only the bake's check of the content sets one: the game trusts what has been baked.
    static void SetNameCheck(NameCheck check);

private:
    Node* m_Node;
    bool m_Failed = false;
};

}  // namespace torvane
