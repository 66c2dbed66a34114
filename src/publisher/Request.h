#pragma once

#include "engine/platform/NativeBridge.h"

namespace torvane {

/// Where the answer to a call is to be sent.
struct ReturnAddress {
    /// A text goes as it is and anything else as JSON. A list is several messages, and null is none.
    void Send(const Value& message) const {
        if (node.empty() || operation.empty() || message.IsNull()) return;
        if (!message.IsList()) NativeBridge::SendMessage(node, operation, message.ToText());
        for (const Value& item : message.AsList()) Send(item);
    }

    std::string node;
    std::string operation;
};

/// One call, as the stand-in's services see it. An argument that is missing reads as null.
struct Request {
    const Value& Argument(size_t index) const { return arguments.At(index); }
    std::string Text(size_t index) const { return Argument(index).ToText(); }

    Value arguments;
    ReturnAddress caller;
};

}  // namespace torvane
