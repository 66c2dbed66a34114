#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The game's side of the publisher's SDK.
// TODO: only the interface so far.
class P_PelqoSDKManager final : public Component {
public:
    /// Made on first use.
    static P_PelqoSDKManager& GetInstance() {
        if (!s_Instance) {
            s_Instance = Node::Create("PelqoSDK")->AddComponent<P_PelqoSDKManager>();
            s_Instance->GetNode().KeepAcrossScenes();
        }
        return *s_Instance;
    }

    void Run() {}
    void OnInitClick() {}
    void Initialize() {}
    void Offline() {}
    void ShowRateWindow() {}
    bool HasAdVideo() const { return false; }
    bool HasFCM() const { return false; }
    void CheckFCM() {}
    void PelqoShare(const std::string& /*message*/, const std::string& /*image*/, std::function<void(bool)> = {}) {}

    static bool IsLogin() { return false; }
    static std::string GetOnlineParams(const std::string& /*key*/) { return {}; }
    static void SaveToCloud(const std::string& /*key*/, const std::string& /*SaveValue*/) {}
    static void LoadToCloud(const std::string& /*key*/, std::function<void(const std::string&)>) {}

    static inline bool Logout = false;
    static inline bool UpdatePolicy = false;
    bool LoginStatus = true;
    bool bIsInitFinish = true;
    std::string ShareUrl;

private:
    static inline Ref<P_PelqoSDKManager> s_Instance;
};

}  // namespace torvane
