#pragma once

#include "engine/scene/Component.h"
#include "game/services/sdk/PelqoGxUser.h"
#include "game/services/sdk/PelqoGxUtils.h"

namespace torvane {

enum class AccountEvent;
enum class AdEvent;
enum class PelqoGxEventAction;

/// The game's one way into the publisher's SDK. Until Initialize has run, what needs the SDK does nothing or fails.
///
/// A request's callback is kept until the next request of its kind, and may hear of later answers too: wrap one that
/// needs its object in WhileAlive.
class P_PelqoSDKManager final : public Component {
public:
    using Text = const std::string&;
    using ResultCallback = std::function<void(bool success)>;

    static constexpr char K_FIRSTSHARE[] = "FirstShare";
    static constexpr int K_RESULT_CODE_SUCCESS = 1;

    // What a rewarded video's callback is told.
    static constexpr char kVideoWatched[] = "success";
    static constexpr char kVideoClosed[] = "fail";
    static constexpr char kVideoClicked[] = "click";
    static constexpr char kVideoNotShown[] = "error";

    static void Describe(Type<P_PelqoSDKManager>& type);

    /// Made on first use.
    static P_PelqoSDKManager& GetInstance();
    void Initialize() { InitPelqoManager(); }

    // The account

    static void AccountLogin(ResultCallback callback);
    static void AccountLogout(ResultCallback callback);
    static bool IsLogin();
    static void SaveToCloud(Text key, Text SaveValue);
    static void LoadToCloud(Text key, PelqoGxCallback::onResult callback);
    static void OnEditorLoginHandler();
    static void OnEditorLogoutHandler();

    // The play-time rules

    void Run();
    void OnInitClick();
    void OnCertificationClick(Text accountId);
    void Online(bool notify);
    /// Quits once the service has taken note.
    void Offline();
    /// Whether a play-time notice is waiting for the menus. They are all shown at once, so none ever is.
    static bool HasFCM();
    /// Stops a player who is not logged in.
    void CheckFCM();

    // Facts

    /// Empty for a parameter that is not set.
    static std::string GetOnlineParams(Text key);
    static std::string GetDeviceID();
    static std::string GetVersionName();
    static bool IsChinaRegion() { return false; }
    static int64_t GetServerTimeStamp(double milliseconds) { return static_cast<int64_t>(milliseconds / 1000); }

    // Adverts

    static bool HasInterstitialAd();
    static void ShowInterstitialAd(std::function<void(AdEvent)> callback);
    static bool HasAdVideo();
    static void ShowAdVideo(Ref<Component> requester, PelqoGxCallback::onResult callback);

    // Analytics and the games service

    static void CustomEvent(Text eventName, const Value::Map& data);
    static void BuyAnalytics(Text item, int number, double price);
    static void UseAnalytics(Text item, int amount, double price);
    static void StartLevel(Text level);
    static void FinishLevel(Text level);
    static void FailLevel(Text level);
    static void AchievementsUnlock(Text achievementId);
    static void ShowAchievements();
    static void SendLeadboard(Text leaderboardId, int64_t score);
    static void ShowLeadboard();

    // Reminders

    void PushDailyLoginNotification(int64_t seconds) const;
    /// One for tomorrow and one for the day after.
    void PushEveryDayNotification() const;
    static void CancelAllNotifications();
    static void PushNotification(Text key, int id, int64_t seconds, Text title, Text message);
    static void CancelNotification(Text key, int id);
    /// Lengthens a delay that would end in the night, so that it ends in the morning.
    int64_t FixTime(int64_t seconds) const;

    // Pages and dialogs

    void PelqoShare(Text message, Text image, ResultCallback callback = {}) const;
    /// Asks at most once on an installation.
    void ShowRateWindow();
    static void OpenReviewPage();
    static void OpenPrivacyLink();
    static void OpenTermLink();
    static bool HasPelqoGMG();
    static void ShowPelqoGMG();
    /// Opens the exit dialog.
    void QuitGame(Text message);
    /// An alert whose one button quits.
    void dialog(Text title, Text message, bool flag);
    static void ShowAlert(Text title, Text message, Text positive, Text negative, Text neutral, Ref<Component> receiver,
                          Text operation);

    /// After every answer to a log-in or a log-out, whether it worked or not.
    static inline Event<> OnAccountChanged;
    /// The title screen is waiting for a new log-in.
    static inline bool Logout = false;
    static inline bool UpdatePolicy = false;
    bool LoginStatus = false;
    /// Ready for the log-in.
    bool bIsInitFinish = false;
    std::string ShareUrl;
    std::string playerId;
    std::optional<PelqoGxUser> gameUser;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitPelqoManager();
    void StartSdk();
    static void initAdvert();

    // The SDK's answers
    void LoginDelegate(AccountEvent event, const std::optional<PelqoGxUser>& user);
    void SwitchAccountDelegate(AccountEvent event, const std::optional<PelqoGxUser>& user);
    void LogoutDelegate(AccountEvent event);
    static void GameCenterLoginStatusDelegate(bool available);
    static void QueryUserAgreeDelegate(bool isUpdate, int childAgeLimit, Text termsUrl, Text privacyUrl);
    static void CloudGetValueDelegate(int resultCode, Text saveName, Text saveValue);
    static void ShareDelegate(bool success, int snsType);
    static void InterstitialAdDelegate(AdEvent event, Text error);
    static void RewardVideoDelegate(AdEvent event, Text error);
    static void BannerdDelegate(AdEvent event, Text error);

    // The play-time service's answers
    void InitDelegate(bool result, Text content);
    void OnCertified(PelqoGxEventAction action);
    void SetTimeLimitNotifyCallBack(PelqoGxEventAction action, int eventCode, Text title, Text content);
    void SetPlayerDisconnectionCallBack(Text title, Text content);

    // The dialogs' answers
    void OnRateWindow(Text answer);
    void QuitGameCallback(Text answer);
    void exit(Text answer);
    void OnDialogClosed();

    void KeepUser(const PelqoGxUser& user);
    void AcceptLogin(const PelqoGxUser& user);
    void RefuseLogin();
    Sequence OnLogout();
    static void PayFirstShareBonus();

    /// A method as a handler that may outlive the manager.
    template <class Method>
    auto Handler(Method method) {
        return WhileAlive(this, std::bind_front(method, this));
    }

    static inline Ref<P_PelqoSDKManager> instance;
    static inline bool m_inited = false;
    static inline ResultCallback onAccountLoginCallback;
    static inline ResultCallback onAccountLogoutCallback;
    static inline ResultCallback onShareCallback;
    static inline PelqoGxCallback::onResult onCloudDataLoaded;
    static inline std::function<void(AdEvent)> onInterstitialCallback;
    static inline PelqoGxCallback::onResult callbackVideo;

    // The earliest time of day for a reminder.
    static constexpr int64_t mAfterHour = 7;
    static constexpr int64_t mAfterMinute = 0;
    static constexpr int64_t mAfterSeconds = 0;
    int64_t mAfterTime = 0;  // the same in seconds, once the SDK has started

    bool endGame = false;  // the play-time service has ended the game
};

}  // namespace torvane
