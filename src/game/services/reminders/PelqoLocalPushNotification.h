// Reminders that the device shows by itself, some time after they were scheduled.
#pragma once

#include <cstdint>
#include <string>

namespace torvane {

namespace PelqoLocalPushNotification {

void PushNotification(const std::string& key, int id, int64_t seconds, const std::string& title,
                      const std::string& message);
void CancelNotification(const std::string& key, int id);

}  // namespace PelqoLocalPushNotification

/// The same, for reminders that show the game's icon in place of a title.
namespace PushIconUtils {

void InitPushIcon();
void PushNotification(const std::string& key, int id, int64_t seconds, const std::string& message);
void RemoveNotification(const std::string& key, int id);

}  // namespace PushIconUtils
}  // namespace torvane
