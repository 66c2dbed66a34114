/*
 * Passes log-in answers to the start-up callback and compares unlocked level counts to choose
 * between the local game and the cloud record. Reaching the main menu arms a flag, and the next
 * save then starts an upload check; Save and quitting start one directly. The check runs as a
 * sequence, because it may first have to wait for a download.
 */
#include "game/core/cloud/CloudDataManager.h"

#include "engine/platform/Application.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/cloud/CloudDataSaveable.h"
#include "game/core/save/GameData.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {

REGISTER_COMPONENT(CloudDataManager);

CloudDataManager& CloudDataManager::Instance() {
    if (!s_Instance) {
        Node& host = P_GameManager::instance ? P_GameManager::instance->GetNode() : *Node::Create("CloudDataManager");
        s_Instance = host.AddComponent<CloudDataManager>();
    }
    return *s_Instance;
}

bool CloudDataManager::Enabled() {
    return Application::Platform() != PlatformKind::Android;
}

void CloudDataManager::OnCreate() {
    GlobalEvents::OnMainMenuReady.Subscribe(this, &CloudDataManager::OnMainMenuReady);
    GlobalEvents::OnGameDataSaved.Subscribe(this, &CloudDataManager::OnGameDataSaved);
}

void CloudDataManager::SetupOnGameStart(P_GameManager& manager, Answer callback) {
    s_IsWaitingForLogin = true;
    // The callback has to be stored before OnAccountLogin runs below, since that calls it at once.
    onStartupHandler = std::move(callback);
    if (Enabled()) Instance().m_gameManager = manager;
    // On platforms other than iOS the answer is false without the SDK being asked.
    OnAccountLogin(Application::Platform() == PlatformKind::IOS && IsLogin());
}

void CloudDataManager::OnAccountLogin(bool success) {
    s_IsWaitingForLogin = false;
    if (onStartupHandler) onStartupHandler(success);
}

bool CloudDataManager::IsLogin() {
    return P_PelqoSDKManager::IsLogin();
}

void CloudDataManager::Login(Answer callback) {
    P_PelqoSDKManager::AccountLogin(std::move(callback));
}

void CloudDataManager::Logout(Answer callback) {
    P_PelqoSDKManager::AccountLogout(std::move(callback));
}

bool CloudDataManager::ValidateCloudData(Ref<GameData> curGameData) {
    CloudData* record = CloudDataSaveable::GetLocalCloudData();
    if (!Enabled() || !record || !curGameData) return false;

    const bool isBehind = curGameData->GetUnlockedLevelsCount() < record->m_unlockedLevelCount;
    const bool isNewInstall = GameData::GetTutorialData().empty();
    // With 5 levels here and 8 in the record, the record replaces the game; with 8 and 8 the game
    // stays, unless empty tutorial data marks a new install. The flush stands last because it
    // overwrites the game as soon as it is called.
    return (isBehind || isNewInstall) && record->FlushGameData(*curGameData);
}

void CloudDataManager::OnGameDataSaved() {
    // Reading the flag also clears it, so further saves upload nothing through here until the main
    // menu is reached again.
    if (std::exchange(m_onEnterMainMenu, false)) SaveCurrentData();
}

void CloudDataManager::OnAppQuit() {
    SaveCurrentData();
    m_LatestCheck.Finish();  // the frame that it would wait for never comes
}

void CloudDataManager::Save() {
    if (s_Instance) s_Instance->SaveCurrentData();
}

void CloudDataManager::SaveCurrentData() {
    if (!Enabled()) return;
    if (!m_gameManager || !m_gameManager->m_GameDataInitialised)
        return Log::Info("<color=red>Can't Find GameData...</color>");
    m_LatestCheck = StartSequence(SubmitCloudData(m_gameManager->m_GameData.get()));
}

Sequence CloudDataManager::SubmitCloudData(Ref<GameData> curGameData) {
    // What has not been seen may be further on, and must not be overwritten.
    if (!CloudDataSaveable::IsRemoteKnown()) {
        // The request goes first because it raises the loading flag that the wait watches; the
        // other way round, the wait could end at once.
        CloudDataSaveable::LoadDataToLocal();
        co_await CloudDataSaveable::WaitForDownload();
    }
    co_await NextFrame();
    // The wait can also end by running out of time. The remote is then still unknown, and nothing
    // is uploaded.
    if (!curGameData || !CloudDataSaveable::IsRemoteKnown()) co_return;

    const CloudData* record = CloudDataSaveable::GetLocalCloudData();
    // At this point a null record means that the cloud was found empty, so it counts as 0 and a
    // game with 1 unlocked level goes up.
    const int remote = record ? record->m_unlockedLevelCount : 0;
    const int current = curGameData->GetUnlockedLevelsCount();
    Log::Info("<color=orange>-- SubmitCloudData-> cur:{0}  remote: {1}  -> needUpdate: {2}</color>", current, remote,
              BoolToText(remote < current));
    // Equal counts upload nothing: at 5 against 5, progress that unlocked no further level stays
    // on the device.
    if (remote < current) CloudDataSaveable::Submit(curGameData);
}

}  // namespace torvane
