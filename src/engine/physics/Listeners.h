#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Makes one call on each of a node's components that implements the interface.
template <class Listener, class... Params, class... Args>
void TellListeners(const Node& node, void (Listener::*call)(Params...), Args&... args) {
    for (const Ref<Listener>& listener : node.GetComponents<Listener>()) {
        if (listener)
            RunGuarded(listener.template As<Object>(), "a contact handler", [&] { (*listener.*call)(args...); });
    }
}

}  // namespace torvane
