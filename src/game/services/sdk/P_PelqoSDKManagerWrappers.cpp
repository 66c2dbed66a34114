// The manager's wrappers: facts, adverts, analytics, reminders, shares and pages.
#include "engine/base/DateTime.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Preferences.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/progression/P_EconomyManager.h"
#include "game/services/PublisherSettings.h"
#include "game/services/achievements/PelqoGxAchievement.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/ads/PelqoGxAds.h"
#include "game/services/analytics/PelqoGxAnalytics.h"
#include "game/services/reminders/PelqoLocalPushNotification.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/services/share/PelqoGxShareInfo.h"

namespace torvane {
namespace {

constexpr int64_t PerDaySeconds = DateTime::kSecondsPerDay;
constexpr int kFirstShareCoins = 100;
// Holds 1 once the rating window has been put up, and any value above 0 keeps it from coming back.
constexpr char kRateUsKey[] = "RateUs";
// The channels are combined with bitwise or into one int, so each enum value needs bits of its own
// or two channels would merge.
constexpr int kShareChannels = int(PelqoSNSType::TencentQQ) | int(PelqoSNSType::WeixinMoments) |
                               int(PelqoSNSType::WeixinContacts) | int(PelqoSNSType::SinaWeibo);

// One local notification that the game can plan and withdraw. Key and id are used together in both
// directions, so a reminder scheduled with one pair can be cancelled only with the same pair. The
// members are plain pointers and an int, which lets the reminders below be constexpr.
struct Reminder {
    void Schedule(int64_t seconds) const {
        // The terms are turned into text now, when the reminder is scheduled, not when it appears.
        P_PelqoSDKManager::PushNotification(key, id, seconds, ScriptLocalization::Get(titleTerm),
                                            ScriptLocalization::Get(messageTerm));
    }
    void Cancel() const { P_PelqoSDKManager::CancelNotification(key, id); }

    const char* key;
    int id;
    const char* titleTerm;
    const char* messageTerm;
};

constexpr int DailyLoginNoticeId = 10000;
constexpr int AfterOneDayNoticeId = 10001;
constexpr int AfterTwoDayNoticeId = 10002;
constexpr Reminder kDailyLogin{"DailyLoginNoticeKey", DailyLoginNoticeId, "DailyLoginNoticeTitle",
                               "DailyLoginNoticeMsg"};
constexpr Reminder kAfterOneDay{"AfterOneDayNoticeKey", AfterOneDayNoticeId, "AfterOneDayNoticeTitle",
                                "AfterOneDayNoticeMsg"};
constexpr Reminder kAfterTwoDays{"AfterTwoDayNoticeKey", AfterTwoDayNoticeId, "AfterTwoDayNoticeTitle",
                                 "AfterTwoDayNoticeMsg"};

/// Null stays null.
Value TextForm(const Value& value) {
    if (value.IsNull()) return value;
    if (value.IsBool()) return BoolToText(value.AsBool());
    // Only numbers with a fraction go through FloatToText; whole numbers fall through to ToText
    // below.
    if (value.IsNumber() && !value.IsInt()) return FloatToText(value.AsFloat());
    if (!value.IsList()) return value.ToText();

    std::vector<std::string> coordinates;
    // Each element goes through TextForm again, so nested lists get brackets of their own. A list
    // of 1, 2 and 3 becomes "(1, 2, 3)".
    for (const Value& coordinate : value.AsList()) coordinates.push_back(TextForm(coordinate).ToText());
    return "(" + Join(coordinates, ", ") + ")";
}

void OpenUnlessEmpty(const std::string& url) {
    if (!url.empty()) Desktop::OpenLink(url);
}

}  // namespace

// Facts

std::string P_PelqoSDKManager::GetOnlineParams(Text key) {
    // Until m_inited is set the answer is empty text, so a caller can't tell an SDK that hasn't
    // started from a parameter that is empty.
    return m_inited ? PelqoGxUtils::StringParams(key, "") : "";
}

std::string P_PelqoSDKManager::GetDeviceID() {
    return m_inited ? PelqoGxUtils::getDeviceId() : "";
}

std::string P_PelqoSDKManager::GetVersionName() {
    // Needs no m_inited check, unlike the two getters above, so it can be asked before the SDK has
    // started.
    return PelqoGxUtils::getVersionName();
}

// Adverts

bool P_PelqoSDKManager::HasInterstitialAd() {
    return m_inited && PelqoGxAds::InterstitialIsReady();
}

void P_PelqoSDKManager::ShowInterstitialAd(std::function<void(AdEvent)> callback) {
    // Without the SDK the callback is neither kept nor called, so a caller must not wait for it;
    // HasInterstitialAd tells beforehand.
    if (!m_inited) return;
    // Stored before the advert is shown, so that its first event already finds the callback. There
    // is one slot, and the next showing replaces it.
    onInterstitialCallback = std::move(callback);
    PelqoGxAds::ShowInterstitial();
}

void P_PelqoSDKManager::InterstitialAdDelegate(AdEvent event, Text) {
    Log::Info("Interstitial: {}", EnumName(event));
    Sdk::Notify(onInterstitialCallback, event);
}

bool P_PelqoSDKManager::HasAdVideo() {
    return m_inited && PelqoGxAds::VideoIsReady();
}

void P_PelqoSDKManager::ShowAdVideo(Ref<Component>, PelqoGxCallback::onResult callback) {
    // Here the caller does get an answer at once, so a screen that waits for the video is
    // released. The component argument is not used.
    if (!m_inited) return Sdk::Notify(callback, kVideoClosed);
    callbackVideo = std::move(callback);
    PelqoGxAds::ShowVideo();
}

void P_PelqoSDKManager::RewardVideoDelegate(AdEvent event, Text) {
    // Translates advert events into the result codes callers know. Only AdEventFinish yields
    // kVideoWatched, so a reward must hang on that code and not on kVideoClosed.
    switch (event) {
        case AdEvent::AdEventClick: return Sdk::Notify(callbackVideo, kVideoClicked);
        case AdEvent::AdEventFinish: return Sdk::Notify(callbackVideo, kVideoWatched);
        case AdEvent::AdEventClose: return Sdk::Notify(callbackVideo, kVideoClosed);
        case AdEvent::AdEventShowFail: return Sdk::Notify(callbackVideo, kVideoNotShown);
        // Other events have no result code, and the caller hears nothing of them.
        default: return;
    }
}

void P_PelqoSDKManager::BannerdDelegate(AdEvent event, Text) {
    if (event == AdEvent::AdEventClose) Log::Info("Close Banner Ads.");
    if (event == AdEvent::AdEventClick) Log::Info("Click Banner Ads.");
}

// Analytics and the games service

void P_PelqoSDKManager::CustomEvent(Text eventName, const Value::Map& data) {
    // Before m_inited is set, events are dropped and not queued. The other methods of this section
    // do the same.
    if (!m_inited) return;
    Value::Map texts;
    // The values are converted into a new map under the same keys, and the caller's map is left as
    // it was.
    for (const auto& [key, value] : data) texts.Append(key, TextForm(value));
    PelqoGxAnalytics::customEvent(eventName, texts);
}

void P_PelqoSDKManager::BuyAnalytics(Text item, int number, double price) {
    if (m_inited) PelqoGxAnalytics::onPurchanseGamecoin(item, number, price);
}

void P_PelqoSDKManager::UseAnalytics(Text item, int amount, double price) {
    if (m_inited) PelqoGxAnalytics::onUseItem(item, amount, price);
}

void P_PelqoSDKManager::StartLevel(Text level) {
    if (m_inited) PelqoGxAnalytics::missionBegin(level);
}

void P_PelqoSDKManager::FinishLevel(Text level) {
    if (m_inited) PelqoGxAnalytics::missionCompleted(level);
}

void P_PelqoSDKManager::FailLevel(Text level) {
    if (m_inited) PelqoGxAnalytics::missionFailed(level, "fail");
}

void P_PelqoSDKManager::AchievementsUnlock(Text achievementId) {
    if (m_inited) PelqoGxAchievement::achievementsUnlock(achievementId);
}

void P_PelqoSDKManager::ShowAchievements() {
    if (m_inited) PelqoGxAchievement::achievementsOpen();
}

void P_PelqoSDKManager::SendLeadboard(Text leaderboardId, int64_t score) {
    if (m_inited) PelqoGxLeaderboard::updateScore(leaderboardId, score);
}

void P_PelqoSDKManager::ShowLeadboard() {
    if (m_inited) PelqoGxLeaderboard::leaderboardsOpen();
}

// Reminders

int64_t P_PelqoSDKManager::FixTime(int64_t seconds) const {
    const DateTime now = Calendar::LocalNow();
    // Takes a delay from now and works out the local time of day at which it would end. With
    // mAfterTime at 36000 (10:00), a delay of 86400 set at 02:00 gives (86400 + 7200) % 86400 =
    // 7200. The delay must not be negative, since % would keep the sign.
    const int64_t timeOfDay = (seconds + now.SecondsSince(now.Date())) % PerDaySeconds;
    // Too early an hour is moved forward to mAfterTime on the same day: in that example 86400 +
    // 36000 - 7200 = 115200 seconds, or 10:00 tomorrow. A delay that ends at or after mAfterTime
    // is returned unchanged.
    return timeOfDay < mAfterTime ? seconds + mAfterTime - timeOfDay : seconds;
}

void P_PelqoSDKManager::PushDailyLoginNotification(int64_t seconds) const {
    // The pending reminder is withdrawn first, so the new time replaces the old one.
    kDailyLogin.Cancel();
    kDailyLogin.Schedule(FixTime(seconds));
}

void P_PelqoSDKManager::PushEveryDayNotification() const {
    // This withdraws the daily login reminder too and doesn't plan it again, so
    // PushDailyLoginNotification has to come after this call if both are wanted.
    CancelAllNotifications();
    kAfterOneDay.Schedule(FixTime(PerDaySeconds));
    // Whole days don't change the time of day, so both reminders fall at the same hour, a day
    // apart.
    kAfterTwoDays.Schedule(FixTime(2 * PerDaySeconds));
}

void P_PelqoSDKManager::CancelAllNotifications() {
    // Covers just the three reminders defined above. One pushed directly through PushNotification
    // with another key or id must be cancelled by its owner.
    for (const Reminder& reminder : {kDailyLogin, kAfterOneDay, kAfterTwoDays}) reminder.Cancel();
}

void P_PelqoSDKManager::PushNotification(Text key, int id, int64_t seconds, Text title, Text message) {
    PelqoLocalPushNotification::PushNotification(key, id, seconds, title, message);
}

void P_PelqoSDKManager::CancelNotification(Text key, int id) {
    PelqoLocalPushNotification::CancelNotification(key, id);
}

// Sharing

void P_PelqoSDKManager::PelqoShare(Text message, Text image, ResultCallback callback) const {
    // The callback is dropped uncalled when the SDK isn't up.
    if (!m_inited) return;
    // The language decides only which logo is used; the caption under the QR code is Chinese for
    // everyone.
    const bool inChinese = P_GameManager::instance->m_LanguageCode == "zh-CN";
    PelqoGxUtils::Share(PelqoGxShareInfo()
                            .SNSType(kShareChannels)
                            .Title("Torvane")
                            .Desc(message)
                            .Image(image)
                            .QrLogo("qrlogo.png")
                            .QrText("长按识别二维码\n" + PublisherSettings::Get().chineseTitle)
                            .Url(ShareUrl)
                            .GameLogo(inChinese ? "sharelogo_cn.png" : "sharelogo.png")
                            .GameLogoX(0)
                            .QrTextX(0)
                            .QrImageX(0)
                            .Composite(true));
    // Sharing without a callback leaves the slot as it was, so ShareDelegate reports to whichever
    // callback was stored last.
    if (callback) onShareCallback = std::move(callback);
}

void P_PelqoSDKManager::ShareDelegate(bool success, int snsType) {
    Log::Info("{}", success ? "share success" : "share fail");
    // The bonus is paid before the callback runs, so a screen that reads the balance there already
    // sees the added coins.
    if (success) PayFirstShareBonus();
    Sdk::Notify(onShareCallback, success);
    Log::Info("shareType:{}", EnumName(static_cast<PelqoSNSType>(snsType)));
}

void P_PelqoSDKManager::PayFirstShareBonus() {
    const Ref<GameData> game = Global::GameData();
    // K_FIRSTSHARE at 1 means the bonus has been paid. With no game data loaded the method leaves
    // before setting it, so a later share can still earn the coins. A balance of 250 becomes 350
    // once, and further shares add nothing.
    if (!game || Preferences::GetInt(K_FIRSTSHARE) == 1) return;
    game->m_NumCredits += kFirstShareCoins;
    Preferences::SetInt(K_FIRSTSHARE, 1);
    P_GameManager::instance->SaveAllDataRequest();
    // Every display of the balance hears of it, or the map's would still show the coins before the share.
    if (P_EconomyManager::instance) P_EconomyManager::instance->SendEventCreditsAwarded(game->m_NumCredits, false);
}

// Pages and dialogs

void P_PelqoSDKManager::ShowRateWindow() {
    if (!m_inited || Preferences::GetInt(kRateUsKey) > 0) return;
    // Marked and saved before the window opens, so it counts as shown even if the player refuses
    // or closes the game while it is up.
    Preferences::SetInt(kRateUsKey, 1);
    Preferences::Save();
    PelqoGxUtils::ShowAlert(" ", ScriptLocalization::Get("RateWindowContent"),
                            ScriptLocalization::Get("RateWindowConfirm"), ScriptLocalization::Get("RateWindowRefuse"),
                            "", this, "OnRateWindow");
}

void P_PelqoSDKManager::OnRateWindow(Text answer) {
    // The alert finds this method by the name given in ShowRateWindow. Any answer but the positive
    // button does nothing.
    if (answer == PelqoGxUtils::kPositiveButton) OpenReviewPage();
}

void P_PelqoSDKManager::OpenReviewPage() {
    const PublisherSettings& settings = PublisherSettings::Get();
    // storePage is a pattern into which the application id is filled. m_inited is tested again
    // because this can be called without the rating window.
    if (m_inited) PelqoGxUtils::openReviewPage(FormatText(settings.storePage, settings.applicationId));
}

void P_PelqoSDKManager::OpenPrivacyLink() {
    OpenUnlessEmpty(PelqoGxUtils::getPolicyLink());
}

void P_PelqoSDKManager::OpenTermLink() {
    OpenUnlessEmpty(PelqoGxUtils::getTermsLink());
}

bool P_PelqoSDKManager::HasPelqoGMG() {
    return m_inited && PelqoGxUtils::SwitchMoreGame();
}

void P_PelqoSDKManager::ShowPelqoGMG() {
    if (m_inited) PelqoGxUtils::ShowMoreGame();
}

void P_PelqoSDKManager::ShowAlert(Text title, Text message, Text positive, Text negative, Text neutral,
                                  Ref<Component> receiver, Text operation) {
    // The receiver serves only this log line, where a null one shows as an empty name.
    Log::Info("ShowAlert 信息：{} {}", receiver ? receiver->GetNode().Name() : "", operation);
    // The answer is addressed to the manager by name and not to the receiver, so operation has to
    // name one of the manager's own operations.
    Sdk::kUtils.Call("showAlert", {title, message, positive, negative, neutral, "P_PelqoSDKManager", operation});
}

}  // namespace torvane
