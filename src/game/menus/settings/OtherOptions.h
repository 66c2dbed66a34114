#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// The settings' buttons for the player's account, achievements and leaderboard.
class OtherOptions final : public UIGroup {
public:
    static void Describe(Type<OtherOptions>& type);

    void ButtonToggleICloud();
    void ButtonAchieve();
    void ButtonRank();

private:
    void OnStart() override;
    void OnEnable() override;
    void UpdateICloudVisuals(bool isLogin);
    void LogInIfOut();
    void OnLoginCallback(bool ok);
    void OnLoginOutCallback(bool ok);

    // The account's button shows what pressing it will do.
    Ref<Node> m_ImageICloudOnAndroid;
    Ref<Node> m_ImageICloudOff;
    Ref<Node> m_ImageRankAndroid;
    Ref<Node> m_ImageAchieveAndroid;
    // Never shown.
    Ref<Node> m_ImageICloudOnIOS;
    Ref<Node> m_ImageICloudIOSOff;
    Ref<Node> m_ImageRankIos;
    Ref<Node> m_ImageAchieveIos;
};

}  // namespace torvane
