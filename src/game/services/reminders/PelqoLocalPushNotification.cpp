/*
 * Passes reminder requests on to two of the SDK's bridges, one for scheduling and cancelling and
 * one for setting up the icon. The icon variants reuse the plain ones.
 */
#include "game/services/reminders/PelqoLocalPushNotification.h"

#include "game/services/sdk/SdkProtocol.h"

namespace torvane {

void PelqoLocalPushNotification::PushNotification(const std::string& key, int id, int64_t seconds,
                                                  const std::string& title, const std::string& message) {
    // The arguments go as text in a fixed order: id 5 in 3600 seconds is sent as "5", "3600".
    Sdk::kPush.Call("pushNotification", {key, std::to_string(id), std::to_string(seconds), title, message});
}

void PelqoLocalPushNotification::CancelNotification(const std::string& key, int id) {
    Sdk::kPush.Call("cancelNotification", {key, std::to_string(id)});
}

void PushIconUtils::InitPushIcon() {
    Sdk::kPushPlugin.Call("InitPushIcon");
}

void PushIconUtils::PushNotification(const std::string& key, int id, int64_t seconds, const std::string& message) {
    // The empty title still has to fill its place before the message.
    PelqoLocalPushNotification::PushNotification(key, id, seconds, "", message);
}

void PushIconUtils::RemoveNotification(const std::string& key, int id) {
    PelqoLocalPushNotification::CancelNotification(key, id);
}

}  // namespace torvane
