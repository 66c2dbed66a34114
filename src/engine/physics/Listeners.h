#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Makes one call on each of a node's components that implements the interface, as it was when the first call was
/// made: a listener added meanwhile waits for the next, and one destroyed meanwhile hears nothing.
template <class Listener, class... Params, class... Args>
void TellListeners(const Node& node, void (Listener::*call)(Params...), Args&... args) {
    const Node::Implementers<Listener> listeners = node.GetImplementers<Listener>();
    for (const auto& [component, listener] : *listeners) {
        if (component) RunGuarded(component, "a contact handler", [&] { (listener->*call)(args...); });
    }
}

}  // namespace torvane
