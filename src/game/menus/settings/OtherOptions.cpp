/*
 * Keeps the account button in step with the login state and opens the achievements and the
 * leaderboard. The pictures are redrawn on start, whenever the settings are enabled, when the
 * account changes and after a successful log-in or log-out. The picture on show then decides what
 * the next press does, so the drawing and the toggle depend on each other.
 */
#include "game/menus/settings/OtherOptions.h"

#include "game/core/cloud/CloudDataManager.h"
#include "game/services/P_AchievementManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {

REGISTER_COMPONENT(OtherOptions);

void OtherOptions::Describe(Type<OtherOptions>& type) {
    type.Extends<UIGroup>();
    type.Required("m_ImageICloudOnAndroid", &OtherOptions::m_ImageICloudOnAndroid);
    type.Required("m_ImageICloudOff", &OtherOptions::m_ImageICloudOff);
    type.Required("m_ImageRankAndroid", &OtherOptions::m_ImageRankAndroid);
    type.Required("m_ImageAchieveAndroid", &OtherOptions::m_ImageAchieveAndroid);
    type.Field("m_ImageICloudOnIOS", &OtherOptions::m_ImageICloudOnIOS);
    type.Field("m_ImageICloudIOSOff", &OtherOptions::m_ImageICloudIOSOff);
    type.Field("m_ImageRankIos", &OtherOptions::m_ImageRankIos);
    type.Field("m_ImageAchieveIos", &OtherOptions::m_ImageAchieveIos);
    type.Operation("ButtonToggleICloud", &OtherOptions::ButtonToggleICloud);
    type.Operation("ButtonAchieve", &OtherOptions::ButtonAchieve);
    type.Operation("ButtonRank", &OtherOptions::ButtonRank);
}

void OtherOptions::OnStart() {
    // The title logs in again after a log-out, while the settings are still open beneath it.
    P_PelqoSDKManager::OnAccountChanged.Subscribe(this, [this] { UpdateICloudVisuals(CloudDataManager::IsLogin()); });
    UpdateICloudVisuals(CloudDataManager::IsLogin());
}

void OtherOptions::OnEnable() {
    // The publisher may have ended the session while the settings were closed.
    UpdateICloudVisuals(CloudDataManager::IsLogin());
}

void OtherOptions::UpdateICloudVisuals(bool isLogin) {
    // These nodes are optional, hence the null check; the ones set below are required and used
    // directly.
    for (const Ref<Node>& picture : {m_ImageICloudOnIOS, m_ImageICloudIOSOff, m_ImageRankIos, m_ImageAchieveIos}) {
        if (picture) picture->SetActive(false);
    }
    m_ImageRankAndroid->SetActive(true);
    m_ImageAchieveAndroid->SetActive(true);
    // The "Off" picture is the one that offers to log out, so it shows while the player is logged
    // in. Exactly one of this pair is active, and ButtonToggleICloud relies on that.
    m_ImageICloudOff->SetActive(isLogin);
    m_ImageICloudOnAndroid->SetActive(!isLogin);
}

void OtherOptions::ButtonToggleICloud() {
    P_AnalyticsManager::ModifiedCustomEvent("ButtonICloud", std::nullopt);
    // The press does what the button says, even where the publisher has changed the account since it was drawn.
    if (m_ImageICloudOff->IsActiveSelf()) {
        // The answer may come later, and the lambda holds a bare this, so WhileAlive ties it to
        // the object's life.
        CloudDataManager::Logout(WhileAlive(this, [this](bool ok) { OnLoginOutCallback(ok); }));
    } else {
        CloudDataManager::Login(WhileAlive(this, [this](bool ok) { OnLoginCallback(ok); }));
    }
}

// This only starts the log-in; the caller goes on at once without waiting for the answer.
void OtherOptions::LogInIfOut() {
    if (!CloudDataManager::IsLogin())
        CloudDataManager::Login(WhileAlive(this, [this](bool ok) { OnLoginCallback(ok); }));
}

void OtherOptions::OnLoginCallback(bool ok) {
    // After a failure the picture stays as it was, so another press tries the log-in again.
    if (ok) UpdateICloudVisuals(true);
}

void OtherOptions::OnLoginOutCallback(bool ok) {
    // A failed log-out likewise leaves the offer to log out in place.
    if (ok) UpdateICloudVisuals(false);
}

void OtherOptions::ButtonAchieve() {
    LogInIfOut();
    P_AchievementManager::ShowAchievement();
}

void OtherOptions::ButtonRank() {
    LogInIfOut();
    P_AchievementManager::ShowLeadboard();
    P_AnalyticsManager::ButtonClick("behavior.mainPage.Leaderboard");
}

}  // namespace torvane
