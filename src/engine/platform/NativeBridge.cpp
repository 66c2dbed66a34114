/*
 * Carries calls out to the newest registered host and messages back in to scene nodes. Messages
 * queue up under a mutex, and the frame's delivery takes the whole queue at once, so nodes handle
 * them on the thread that calls DeliverMessages.
 */
#include "engine/platform/NativeBridge.h"

#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace torvane {
namespace {

struct Message {
    std::string nodeName;
    std::string operation;
    std::string text;
};

std::vector<NativeHost*> hosts;
std::mutex inboxMutex;
std::vector<Message> inbox;

std::vector<Message> TakeMessages() {
    const std::scoped_lock lock(inboxMutex);
    // The swap ends the lock before delivery begins, so an operation may send a message itself
    // without a deadlock. That one waits for the next delivery.
    return std::exchange(inbox, {});
}

void Deliver(const Message& message) {
    const Ref<Node> node = Scenes::FindNode(message.nodeName);
    RunGuarded(node, "a native message", [&] {
        if (!node || !node->Send(message.operation, message.text))
            Log::Warning("Nobody took the native message {} for {}", message.operation, message.nodeName);
    });
}

}  // namespace

NativeHost::NativeHost() {
    hosts.push_back(this);
}
NativeHost::~NativeHost() {
    std::erase(hosts, this);
}

bool NativeBridge::HasHost() {
    return !hosts.empty();
}

Value NativeBridge::CallStatic(std::string className, std::string method, Value::List arguments) {
    const NativeCall call{std::move(className), std::move(method), std::move(arguments)};
    OnCall.Raise(call);
    // Once the newest host is destroyed, calls fall back to the one made before it.
    return hosts.empty() ? Value() : hosts.back()->Answer(call);
}

void NativeBridge::SendMessage(std::string nodeName, std::string operation, std::string text) {
    const std::scoped_lock lock(inboxMutex);
    inbox.push_back({std::move(nodeName), std::move(operation), std::move(text)});
}

void NativeBridge::DeliverMessages() {
    for (const Message& message : TakeMessages()) Deliver(message);
}

void NativeBridge::DropMessages() {
    TakeMessages();
}

}  // namespace torvane
