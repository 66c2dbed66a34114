// The way to and from code outside the game, such as a publisher's library on a phone.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace torvane {

/// A call to a static method on the other side.
struct NativeCall {
    std::string className;
    std::string method;
    Value::List arguments;
};

/// Answers the bridge's calls for as long as it lives. Of several, the newest does.
class NativeHost {
public:
    NativeHost();
    virtual ~NativeHost();
    NativeHost(const NativeHost&) = delete;

    /// Null for a method that returns nothing.
    virtual Value Answer(const NativeCall& call) = 0;
};

namespace NativeBridge {

/// Every call, before the host sees it.
inline Event<const NativeCall&> OnCall;

bool HasHost();
/// Without a host the answer is null.
Value CallStatic(std::string className, std::string method, Value::List arguments = {});

/// At the top of the next frame, calls an operation on the active node of that name. Safe from any thread.
void SendMessage(std::string nodeName, std::string operation, std::string text);

// For the engine alone.

void DeliverMessages();
void DropMessages();

}  // namespace NativeBridge
}  // namespace torvane
