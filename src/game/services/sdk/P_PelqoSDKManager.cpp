// The manager's start-up and the account. Its play-time rules and its wrappers have files of their own.
#include "game/services/sdk/P_PelqoSDKManager.h"

#include "engine/platform/Input.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/cloud/CloudDataManager.h"
#include "game/core/title/TitleScreen.h"
#include "game/devtools/TestDevice.h"
#include "game/services/PublisherSettings.h"
#include "game/services/ads/PelqoGxAds.h"
#include "game/services/ads/PelqoGxAdsSDK.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/PelqoGxAccount.h"
#include "game/services/sdk/PelqoGxSDK.h"
#include "game/services/sdk/SdkProtocol.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

// Null when there is no UI root, so callers must test the result before using it.
Ref<TitleScreen> FindTitleScreen() {
    return UIRoot::Instance ? UIRoot::FindInChild<TitleScreen>(UIRoot::Instance->GetNode()) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(P_PelqoSDKManager);

void P_PelqoSDKManager::Describe(Type<P_PelqoSDKManager>& type) {
    type.State("LoginStatus", &P_PelqoSDKManager::LoginStatus);
    type.State("bIsInitFinish", &P_PelqoSDKManager::bIsInitFinish);
    type.State("playerId", &P_PelqoSDKManager::playerId);
    type.State("endGame", &P_PelqoSDKManager::endGame);
    type.Operation("ShowRateWindow", &P_PelqoSDKManager::ShowRateWindow);
    type.Operation("OnRateWindow", &P_PelqoSDKManager::OnRateWindow);
    type.Operation("QuitGame", &P_PelqoSDKManager::QuitGame);
    type.Operation("QuitGameCallback", &P_PelqoSDKManager::QuitGameCallback);
    type.Operation("exit", &P_PelqoSDKManager::exit);
    type.Operation("OnDialogClosed", &P_PelqoSDKManager::OnDialogClosed);
}

P_PelqoSDKManager& P_PelqoSDKManager::GetInstance() {
    if (!instance) {
        // The SDK component and the manager share one node, which is kept across scenes so that
        // both outlast the scene that first asked for them.
        const Ref<Node> node = Node::Create("PelqoSDK");
        node->AddComponent<PelqoGxSDK>();
        node->KeepAcrossScenes();
        instance = node->AddComponent<P_PelqoSDKManager>();
    }
    return *instance;
}

void P_PelqoSDKManager::OnCreate() {
    ShareUrl = PublisherSettings::Get().ShareUrl;
}

void P_PelqoSDKManager::OnUpdate() {
    // The test keys below work only with a game manager present, outside full release builds, and
    // while no input field has the focus, since typing a Q would otherwise set one off.
    if (!P_GameManager::instance || P_GameManager::IsFullReleaseBuild() || InputField::IsAnyFocused()) return;
    // Plays the title screen's part of a log-out without asking the SDK, so LoginStatus stays as
    // it was.
    if (Input::WasKeyPressed("Q")) StartSequence(OnLogout());
    if (Input::WasKeyPressed("W")) LoginStatus = false;
}

// Start-up

void P_PelqoSDKManager::InitPelqoManager() {
    // A failed start is logged and the game carries on. The steps after the catch still run, so
    // CheckFCM is subscribed either way.
    try {
        StartSdk();
    } catch (const std::exception& error) {
        Log::Error("InitPelqoManager failed :\n{}", error.what());
    }

    TestDevice::GetDeviceStatus([](bool isListed) {
        // The manager is looked up when the answer arrives, not when the question is asked.
        if (P_GameManager::instance) P_GameManager::instance->SetDebugMode(isListed);
    });
    GlobalEvents::OnMainMenuReady.Subscribe(this, &P_PelqoSDKManager::CheckFCM);
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &P_PelqoSDKManager::CheckFCM);
    GlobalEvents::OnLevelSelect.Subscribe(this, &P_PelqoSDKManager::CheckFCM);
}

void P_PelqoSDKManager::StartSdk() {
    const PublisherSettings& settings = PublisherSettings::Get();
    PelqoGxSDK::InitWithConfig(PelqoGxInitConfig{
        .appKey = settings.Pelqo_APP_KEY, .regionCode = settings.Pelqo_regionCode, .gameType = GameType::OFFLINE});
    initAdvert();
    PelqoGxSDK::setShareDelegate(ShareDelegate);
    PelqoGxSDK::setGameCenterLoginStatusDelegate(GameCenterLoginStatusDelegate);
    PelqoGxSDK::QueryUserAgreementAndPrivacyInfo(QueryUserAgreeDelegate);
    Log::Info("pelqosdk-->pelqo sdk is init....");
    Log::Info("talkingDataDeviceId:{}", PelqoGxUtils::getTalkingDataDeviceId());

    PelqoGxSDK::setiCloudGetValueDelegate(CloudGetValueDelegate);
    PelqoGxAccount::SetLoginDelegate(Handler(&P_PelqoSDKManager::LoginDelegate));
    PelqoGxAccount::SetSwitchAccountDelegate(Handler(&P_PelqoSDKManager::SwitchAccountDelegate));
    PelqoGxAccount::SetLogoutDelegate(Handler(&P_PelqoSDKManager::LogoutDelegate));
    // This only tells the cloud save not to wait. The log-in that counts is the title screen's.
    AccountLogin(CloudDataManager::OnAccountLogin);
    P_AnalyticsManager::StartupInfo();

    // Set only after the AccountLogin call above. On the first start that call still finds false
    // here, so it answers its callback with false and sends no request. Moving this line up would
    // turn it into a real log-in. If an earlier step throws, the flag stays false and the guarded
    // requests go on refusing.
    m_inited = true;
    bIsInitFinish = true;
    // With 7:00:00 this gives (7 * 60 + 0) * 60 + 0 = 25200 seconds after midnight.
    mAfterTime = (mAfterHour * 60 + mAfterMinute) * 60 + mAfterSeconds;
}

void P_PelqoSDKManager::initAdvert() {
    PelqoGxAds::SetUserConsent(true);
    PelqoGxAds::SetTagForUnderAgeOfConsent(false);
    PelqoGxAds::SetDoNotSell(false);
    PelqoGxAds::InitializeSdk();
    PelqoGxAdsSDK::setInterstitialAdDelegate(InterstitialAdDelegate);
    PelqoGxAdsSDK::setRewardVideoDelegate(RewardVideoDelegate);
    PelqoGxAdsSDK::setBannerdDelegate(BannerdDelegate);
}

void P_PelqoSDKManager::QueryUserAgreeDelegate(bool, int, Text, Text) {
    // The answer's content is ignored: whatever arrives clears the flag.
    UpdatePolicy = false;
}

// Logging in

bool P_PelqoSDKManager::IsLogin() {
    return PelqoGxAccount::IsLogin();
}

void P_PelqoSDKManager::AccountLogin(ResultCallback callback) {
    // A refused request leaves the stored callback of an earlier one in place.
    if (!m_inited) return Sdk::Notify(callback, false);
    // Stored before the request goes out, so that an answer arriving during the call already finds
    // it.
    onAccountLoginCallback = std::move(callback);
    PelqoGxAccount::Login(LoginType::Channel, "");
}

void P_PelqoSDKManager::LoginDelegate(AccountEvent event, const std::optional<PelqoGxUser>& user) {
    // Without a user there is nobody to certify, and the title screen would wait for ever.
    const bool success = event == AccountEvent::Success && user;
    // The user and LoginStatus are brought up to date first, so listeners of OnAccountChanged and
    // the callback see the new state. Any event but Success counts as a refusal.
    success ? AcceptLogin(*user) : RefuseLogin();
    OnAccountChanged.Raise();
    Sdk::Notify(onAccountLoginCallback, success);
}

void P_PelqoSDKManager::AcceptLogin(const PelqoGxUser& user) {
    Log::Info("[pelqo-games-sdk] login success, {}", user.ToLogText());
    KeepUser(user);
    // An exception from submitting the user is only logged. Without the catch it would skip the
    // lines below, leaving LoginStatus unset and the player uncertified.
    try {
        PelqoGxAccount::SubmitUser(user);
    } catch (const std::exception& error) {
        Log::Error("Exception:{}", error.what());
    }
    LoginStatus = true;
    // A user without an id is certified under an empty account id.
    OnCertificationClick(user.userId.value_or(""));
}

void P_PelqoSDKManager::RefuseLogin() {
    LoginStatus = false;
    // Away from the title screen a refusal only lowers LoginStatus and shows nothing.
    if (const Ref<TitleScreen> title = FindTitleScreen()) title->ShowQuitGame(Global::Translate("Title/LogInFailed"));
}

void P_PelqoSDKManager::KeepUser(const PelqoGxUser& user) {
    gameUser = user;
    // A missing id becomes an empty string, so the previous player's id does not linger beside the
    // new user.
    playerId = user.playerId.value_or("");
}

// Unlike LoginDelegate, this leaves LoginStatus alone, raises no event and starts no
// certification. A success without a user keeps the earlier one.
void P_PelqoSDKManager::SwitchAccountDelegate(AccountEvent event, const std::optional<PelqoGxUser>& user) {
    if (event == AccountEvent::Fail) Log::Info("switchAccount failed");
    if (event != AccountEvent::Success) return;
    Log::Info("switchAccount success");
    if (user) KeepUser(*user);
}

void P_PelqoSDKManager::GameCenterLoginStatusDelegate(bool available) {
    Log::Info("{}", available ? "login success" : "Logout success");
    // The flag picks which callback hears the news, and either one is told true: false means that
    // the log-out worked, not that a log-in failed.
    Sdk::Notify(available ? onAccountLoginCallback : onAccountLogoutCallback, true);
}

void P_PelqoSDKManager::OnEditorLoginHandler() {
    Log::Info(">>> OnEditorLoginDelegate: {0}", BoolToText(true));
    // Only the stored callback is told. LoginStatus and gameUser stay as they were.
    Sdk::Notify(onAccountLoginCallback, true);
}

// Logging out

void P_PelqoSDKManager::AccountLogout(ResultCallback callback) {
    if (!m_inited) return Sdk::Notify(callback, false);
    onAccountLogoutCallback = std::move(callback);
    PelqoGxAccount::Logout();
}

void P_PelqoSDKManager::LogoutDelegate(AccountEvent event) {
    const bool success = event == AccountEvent::Success;
    if (event == AccountEvent::Fail) Log::Info("Logout failed");
    // A failed log-out keeps LoginStatus and the title screen as they are, yet the event and the
    // callback below still run.
    if (success) {
        Log::Info("Logout success");
        LoginStatus = false;
        StartSequence(OnLogout());
    }
    OnAccountChanged.Raise();
    Sdk::Notify(onAccountLogoutCallback, success);
}

Sequence P_PelqoSDKManager::OnLogout() {
    // The wait puts the rest on a later frame, after LogoutDelegate has raised its event and told
    // its callback.
    co_await NextFrame();
    // Set whether or not a title screen is found, and before that screen's own OnLogout runs.
    Logout = true;
    if (const Ref<TitleScreen> title = FindTitleScreen()) title->OnLogout();
}

void P_PelqoSDKManager::OnEditorLogoutHandler() {
    Log::Info(">>> OnEditorLogoutDelegate: {0}", BoolToText(true));
    Sdk::Notify(onAccountLogoutCallback, true);
}

// The cloud

void P_PelqoSDKManager::SaveToCloud(Text key, Text SaveValue) {
    // Before the SDK has started, the value is dropped without a log line or an error.
    if (m_inited) PelqoGxiCloud::saveToCloud(key, SaveValue);
}

void P_PelqoSDKManager::LoadToCloud(Text key, PelqoGxCallback::onResult callback) {
    // Unlike AccountLogin, this does not call back when refused, so a caller must not count on an
    // answer.
    if (!m_inited) return;
    onCloudDataLoaded = std::move(callback);
    PelqoGxiCloud::loadToCloud(key);
}

void P_PelqoSDKManager::CloudGetValueDelegate(int, Text, Text saveValue) {
    // The name that comes with the value is ignored and the latest callback gets it. If "a" and
    // then "b" are requested before either answer, both values go to the callback given for "b".
    Sdk::Notify(onCloudDataLoaded, saveValue);
}

}  // namespace torvane
