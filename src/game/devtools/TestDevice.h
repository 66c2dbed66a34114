#pragma once

#include <functional>

#include "game/services/sdk/PelqoGxUtils.h"

namespace torvane {

/// Asks the publisher whether this device is a developer's.
// TODO: only the interface so far. The stand-in answers every address below https://pelqo.invalid/.
class TestDevice {
public:
    static std::string DeviceId() { return PelqoGxUtils::getDeviceId(); }
    static void GetDeviceStatus(std::function<void(bool isListed)> /*callback*/) {}
};

}  // namespace torvane
