/*
 * Owns the one node that stands for the play-time service, and sends the calls to its native
 * class. Instance puts this component and the receiver on that node together. Init goes through
 * Request, which adds the address for the answer, and then through Call, which checks that a
 * native host exists.
 */
#include "game/services/playtime/PelqoGxAntiSDK.h"

#include "engine/platform/NativeBridge.h"
#include "game/services/playtime/PelqoGxAntiDelegate.h"
#include "game/services/playtime/PelqoGxSettings.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {

REGISTER_COMPONENT(PelqoGxAntiSDK);

PelqoGxAntiSDK& PelqoGxAntiSDK::Instance() {
    if (!s_Instance) {
        const Ref<Node> node = Node::Create("PelqoGxAntiAddictionSDK");
        // Answers are addressed by node name, so the node has to outlive scene changes to go on
        // receiving them.
        node->KeepAcrossScenes();
        s_Instance = node->AddComponent<PelqoGxAntiSDK>();
        s_Instance->_antiAddictionDelegate = node->AddComponent<PelqoGxAntiDelegate>();
    }
    return *s_Instance;
}

void PelqoGxAntiSDK::Init() {
    if (initialized)
        return Log::Warning("{0} The SDK has been initialized, please do not initialize the SDK repeatedly.",
                            PelqoGxAntiDelegate::kLogTag);
    if (!NativeBridge::HasHost())
        return Log::Error("_antiAddictionImpl is null, please do not initialize the SDK repeatedly.");

    PelqoGxSettings& settings = PelqoGxSettings::Get();
    const PelqoGxSettings::PlatformSettings& platform = settings.ForThisPlatform();
    Request("init", {Sdk::kCurrentActivity, platform.AppKey, PelqoGxExtra(settings), platform.RegionCode});
    // Set once the request is made, not when the service confirms it. The return for a missing
    // host leaves it false, so Init can be tried again.
    initialized = true;
}

Ref<PelqoGxAntiDelegate> PelqoGxAntiSDK::Receiver() const {
    if (!_antiAddictionDelegate)
        Log::Error("_antiAddictionDelegate is null, please do not initialize the SDK repeatedly.");
    return _antiAddictionDelegate;
}

Value PelqoGxAntiSDK::Call(std::string method, Value::List arguments) const {
    if (NativeBridge::HasHost()) return Sdk::kPlayTime.Call(std::move(method), std::move(arguments));
    Log::Error("_antiAddictionImpl is null, please do not initialize the SDK repeatedly.");
    return {};
}

void PelqoGxAntiSDK::Request(std::string method, Value::List arguments) const {
    // The node and method names go last, as the address for the answer: the four arguments of init
    // become six, and online, which has none, sends two.
    arguments.insert(arguments.end(), {GetNode().Name(), Sdk::kAnswerMethod});
    Call(std::move(method), std::move(arguments));
}

}  // namespace torvane
