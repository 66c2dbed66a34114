/*
 * Finds out whether this device is on the list of debug devices and tells the caller through a
 * callback. GetDeviceStatus makes the single instance if need be and starts a sequence that
 * requests the ping address. Only after a good response is the list parameter read and compared
 * with the device's id. The result is kept in m_debugModeEnabled as well.
 */
#include "game/devtools/TestDevice.h"

#include "engine/platform/Http.h"
#include "game/services/PublisherSettings.h"
#include "game/services/sdk/PelqoGxUtils.h"

namespace torvane {

REGISTER_COMPONENT(TestDevice);

void TestDevice::Describe(Type<TestDevice>& type) {
    type.Field("m_timeout", &TestDevice::m_timeout);
    type.Field("m_pingURL", &TestDevice::m_pingURL);
    type.State("m_debugModeEnabled", &TestDevice::m_debugModeEnabled);
}

Ref<TestDevice> TestDevice::Instance() {
    // OnCreate fills in s_Instance as the component is added, so the new node is not kept here.
    if (!s_Instance) Node::Create("TestDevice")->AddComponent<TestDevice>();
    return s_Instance;
}

void TestDevice::OnCreate() {
    // A second instance removes its own node and leaves the first in place.
    if (s_Instance) return Destroy(GetNode());
    s_Instance = this;
    // A check that is under way outlives the change from the first scene to the map.
    GetNode().KeepAcrossScenes();
    if (m_pingURL.empty()) m_pingURL = PublisherSettings::Get().onlineConfigUrl;
}

void TestDevice::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the first instance.
    if (s_Instance == this) s_Instance = nullptr;
}

std::string TestDevice::DeviceId() {
    return PelqoGxUtils::getDeviceId();
}

void TestDevice::GetDeviceStatus(Callback callback) {
    Instance()->StartFetchDeviceStatus(std::move(callback));
}

void TestDevice::StartFetchDeviceStatus(Callback callback) {
    StartSequence(CR_CheckDevice(std::move(callback)));
}

bool TestDevice::CheckDeviceList(std::string_view raw) {
    if (raw.empty()) return false;
    std::string list(raw);
    std::erase(list, ' ');
    const std::string id = DeviceId();
    Log::Info(">>> DeviceId: \n{}", id);
    // An id that the platform could not give must never match the gap left by a stray comma.
    if (id.empty()) return false;
    // Whole entries are compared: "a1, b2" becomes "a1" and "b2", so the id "a1" matches but "a"
    // does not.
    return std::ranges::count(Split(list, ','), id) > 0;
}

Sequence TestDevice::CR_CheckDevice(Callback callback) {
    const HttpResponse response = co_await HttpGet(m_pingURL, static_cast<float>(m_timeout));
    bool isListed = false;
    if (!response.IsOk()) {
        Log::Info("--------- NetworkError: {}", BoolToText(response.IsNetworkError()));
        Log::Info("--------- isHttpError: {}", BoolToText(response.IsHttpError()));
    } else {
        Log::Info(">>> Respose code: {}", response.status);
        // The response's body is not used; the list comes from the parameters, with empty text as
        // the fallback.
        const std::string list = PelqoGxUtils::StringParams(std::string(K_DEBUG_DEVICE_LIST), "");
        Log::Info(">>> Prame debug_device_list: \n{}", list);
        isListed = CheckDeviceList(list);
    }
    // Stored before the callback runs, so that the callback already sees the new value. A failed
    // request counts as not listed.
    m_debugModeEnabled = isListed;
    if (callback) callback(isListed);
}

}  // namespace torvane
