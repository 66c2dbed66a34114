#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace torvane {

/// Asks the publisher's online configuration whether this device is a developer's: only a device on its list, checked
/// over a network that answers, gets the developer tools.
class TestDevice final : public Component {
public:
    using Callback = std::function<void(bool isListed)>;

    static constexpr std::string_view K_DEBUG_DEVICE_LIST = "debug_device_list";

    static void Describe(Type<TestDevice>& type);
    /// Made on first use.
    static Ref<TestDevice> Instance();
    static std::string DeviceId();
    /// Each call runs a check of its own and answers its own callback.
    static void GetDeviceStatus(Callback callback);

    void StartFetchDeviceStatus(Callback callback);
    /// Whether the list, ids between commas with blanks anywhere, holds this device's id exactly.
    static bool CheckDeviceList(std::string_view raw);

    /// Seconds.
    int m_timeout = 30;
    /// Asked before the list is read, so that an unreachable service leaves the device out.
    std::string m_pingURL;
    bool m_debugModeEnabled = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Sequence CR_CheckDevice(Callback callback);

    static inline Ref<TestDevice> s_Instance;
};

}  // namespace torvane
