#pragma once

#include <functional>

namespace torvane {

/// Asks the publisher whether this device is a developer's.
// TODO: only the interface so far. The stand-in answers every address below https://pelqo.invalid/.
class TestDevice {
public:
    static void GetDeviceStatus(std::function<void(bool isListed)> /*callback*/) {}
};

}  // namespace torvane
