#include "publisher/StandIn.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Localization.h"
#include "publisher/overlays/AdvertOverlay.h"
#include "publisher/overlays/ListOverlay.h"

namespace torvane {
namespace {

using Localization::Translate;

// A name that can never resolve, so a request for it could not leave the machine even without the stand-in.
constexpr char kSite[] = "https://pelqo.invalid/";
constexpr char kTermsPage[] = "https://pelqo.invalid/terms";
constexpr char kPrivacyPage[] = "https://pelqo.invalid/privacy";
constexpr char kUserId[] = "u1";
constexpr char kNickName[] = "Player";

enum ResultType {
    kInterstitial = 1002,
    kVideo = 1003,
    kLogin = 3001,
    kLogout = 3002,
    kChangeAccount = 3003,
    kShare = 4001,
    kCloudValue = 6001,
    kPrivacyDialog = 8001,
    kAgreement = 8002,
};

// The play-time service has numbers of its own.
enum PlayTimeResultType { kStarted = 8001, kCertified = 8003, kBehaviour = 8006 };

enum ResultCode { kDeclined = 0, kSucceeded = 1, kNotShown = 5 };

Value Result(int type, int code, Value::Map details = {}) {
    Value result = Value::Map{{"resulType", type}, {"code", code}};
    for (auto& [key, value] : details) result.Set(key, std::move(value));
    return result;
}

Value UserResult(ResultType type) {
    const Value::Map user{{"playerId", "p1"}, {"userId", kUserId}, {"nickName", kNickName}};
    return Result(type, kSucceeded, {{"error", ""}, {"data", user}});
}

Value AgreementResult() {
    const Value::Map agreement{{"is_update", false}, {"child_age_limit", 0}, {"url_terms", ""}, {"url_privacy", ""}};
    return Result(kAgreement, kSucceeded, {{"data", agreement}});
}

Value PlayTimeState(PlayTimeResultType type) {
    return Value::Map{{"result_type", int(type)}, {"code", int(kSucceeded)}, {"state", true}, {"content", ""}};
}

Value Certificate() {
    return Value::Map{{"result_type", int(kCertified)}, {"code", int(kSucceeded)}, {"event_action", 0}};
}

/// The argument at which a call names the node to answer to. The operation follows it.
struct AnswersAt {
    size_t index;
};

}  // namespace

/// One of the SDK's methods. It is served by a member of the stand-in, or always has the same answer.
struct StandIn::Method {
    std::string_view className;
    std::string_view name;
    std::variant<Value, Value (StandIn::*)(const Request&)> answer;
    /// Without this, the answer is the call's result.
    std::optional<AnswersAt> message;
};

const StandIn::Method* StandIn::FindMethod(const NativeCall& call) {
    // Whatever is not listed (start-up, consent, analytics) needs no answer and has nowhere to go.
    static const Method kMethods[] = {
        {"PelqoGameUtils", "getDeviceId", &StandIn::DeviceId},
        {"PelqoGameUtils", "getTalkingDataDeviceId", &StandIn::DeviceId},
        {"PelqoGameUtils", "getVersion", Application::Version()},
        {"PelqoGameUtils", "getTermsLink", kTermsPage},
        {"PelqoGameUtils", "getPolicyLink", kPrivacyPage},
        {"PelqoGameUtils", "hasMoreGame", false},
        {"PelqoGameUtils", "openWebPage", &StandIn::OpenWebPage},
        {"PelqoGameUtils", "openReviewPage", &StandIn::OpenStorePage},
        {"PelqoGameUtils", "showAlert", &StandIn::ShowAlert, AnswersAt{5}},
        {"PelqoGameUtils", "exit", &StandIn::AskToExit, AnswersAt{0}},
        {"PelqoGameUtils", "queryUserAgreementHasUpdate", AgreementResult(), AnswersAt{0}},
        {"PelqoGameUtils", "showUserPrivateInfoUI", Result(kPrivacyDialog, kSucceeded, {{"accept", true}}),
         AnswersAt{0}},

        {"PelqoUserCenter", "login", &StandIn::LogIn, AnswersAt{2}},
        {"PelqoUserCenter", "changeAccount", &StandIn::ChangeAccount, AnswersAt{2}},
        {"PelqoUserCenter", "logout", &StandIn::LogOut, AnswersAt{0}},
        {"PelqoUserCenter", "isLogin", &StandIn::IsLoggedIn},
        {"PelqoUserCenter", "saveToCloud", &StandIn::SaveToCloud},
        {"PelqoUserCenter", "loadToCloud", &StandIn::LoadFromCloud, AnswersAt{1}},
        {"PelqoUserCenter", "achievementsUnlock", &StandIn::Unlock},
        {"PelqoUserCenter", "achievementsOpen", &StandIn::ShowAchievements},
        {"PelqoUserCenter", "updateScore", &StandIn::UpdateScore},
        {"PelqoUserCenter", "leaderboardsOpen", &StandIn::ShowScores},
        {"PelqoUserCenter", "isCaptureSupported", false},

        {"PelqoAdvert", "videoIsReady", &StandIn::IsAdvertReady},
        {"PelqoAdvert", "interstitialIsReady", &StandIn::IsAdvertReady},
        {"PelqoAdvert", "showVideo", &StandIn::ShowVideo, AnswersAt{0}},
        {"PelqoAdvert", "showInterstitial", &StandIn::ShowInterstitial, AnswersAt{0}},

        {"PelqoAntiAddiction", "init", PlayTimeState(kStarted), AnswersAt{4}},
        {"PelqoAntiAddiction", "verifyCertificationInfo", Certificate(), AnswersAt{1}},
        {"PelqoAntiAddiction", "online", PlayTimeState(kBehaviour), AnswersAt{0}},
        {"PelqoAntiAddiction", "offline", PlayTimeState(kBehaviour), AnswersAt{0}},
        {"PelqoAntiAddiction", "isGuestUser", false},

        {"PelqoAnalytics", "getStringParams", &StandIn::OnlineParameter},
        {"PelqoShare", "share", &StandIn::Share, AnswersAt{0}},
        {"PelqoPushNotification", "pushNotification", &StandIn::ScheduleReminder},
        {"PelqoPushNotification", "cancelNotification", &StandIn::CancelReminder},

        // The platform's own services, which the engine asks.
        {"Analytics", "sendEvent", 0},
        {"Social", "isAuthenticated", &StandIn::IsLoggedIn},
        {"Social", "userName", kNickName},
        {"Social", "reportScore", &StandIn::UpdateScore},
        {"Social", "loadScores", &StandIn::LoadScores},
        {"Social", "loadFriends", Value::List{}},
    };
    const auto found = std::ranges::find_if(kMethods, [&](const Method& method) {
        return method.name == call.method && method.className == call.className;
    });
    return found == std::end(kMethods) ? nullptr : found;
}

StandIn::StandIn() {
    for (const auto& [method, answers] : m_Config.answers) m_Script.Set(method, answers);
    if (!m_Config.reachable) Application::SetNetworkReachability(Reachability::NotReachable);
}

Value StandIn::Answer(const NativeCall& call) {
    Value result;
    if (const Method* method = FindMethod(call))
        RunGuarded({}, "the publisher's stand-in", [&] { result = Serve(*method, call); });
    return result;
}

Value StandIn::Serve(const Method& method, const NativeCall& call) {
    Request request{.arguments = call.arguments};
    if (method.message) request.caller = {request.Text(method.message->index), request.Text(method.message->index + 1)};

    std::optional<Value> answer = m_Script.Take(call.method);
    if (!answer) {
        const Value* constant = std::get_if<Value>(&method.answer);
        answer = constant ? *constant : std::invoke(std::get<1>(method.answer), this, request);
    }
    if (!method.message) return *answer;
    request.caller.Send(*answer);
    return {};
}

std::optional<HttpResponse> StandIn::ServeWeb(const std::string& url) const {
    constexpr int kOk = 200;
    if (!url.starts_with(kSite)) return std::nullopt;
    return Application::IsNetworkReachable() ? HttpResponse{.status = kOk} : HttpResponse{.error = "No network"};
}

// Facts

Value StandIn::DeviceId(const Request&) {
    return m_Config.deviceId.empty() ? Device::Facts().uniqueIdentifier : m_Config.deviceId;
}

Value StandIn::OnlineParameter(const Request& request) {
    const std::string* parameter = m_Config.onlineParameters.Find(request.Text(0));
    return parameter ? *parameter : request.Text(1);
}

// The account

Value StandIn::LogIn(const Request&) {
    m_LoggedIn = true;
    return UserResult(kLogin);
}

Value StandIn::ChangeAccount(const Request&) {
    return UserResult(kChangeAccount);
}

Value StandIn::LogOut(const Request&) {
    m_LoggedIn = false;
    return Result(kLogout, kSucceeded);
}

Value StandIn::SaveToCloud(const Request& request) {
    m_Cloud.Set(request.Text(0), request.Text(1));
    return {};
}

Value StandIn::LoadFromCloud(const Request& request) {
    const std::string key = request.Text(0);
    return Result(kCloudValue, kSucceeded, {{"saveName", key}, {"saveValue", m_Cloud.Get(key).ToText()}});
}

// The games service

Value StandIn::Unlock(const Request& request) {
    const std::string id = request.Text(0);
    if (!m_Achievements.Get(id).IsNull()) return {};
    m_Achievements.Set(id, Calendar::LocalNow().ToText());
    const auto entry = std::ranges::find(m_Catalogue.achievements, id, &Catalogue::Entry::id);
    if (entry != m_Catalogue.achievements.end())
        m_Overlays.Toast("emoji_events", FormatText(Translate("Publisher/Earned"), entry->Title()));
    return {};
}

Value StandIn::ShowAchievements(const Request&) {
    std::vector<ListOverlay::Row> rows;
    rows.reserve(m_Catalogue.achievements.size());
    for (const Catalogue::Entry& entry : m_Catalogue.achievements)
        rows.push_back({.icon = entry.icon, .title = entry.Title(), .earned = !m_Achievements.Get(entry.id).IsNull()});
    const auto earned = std::ranges::count(rows, true, &ListOverlay::Row::earned);
    const std::string summary = FormatText(Translate("Publisher/AchievementsEarned"), earned, rows.size());
    m_Overlays.Open<ListOverlay>("Achievements").Show(Translate("Publisher/Achievements"), summary, rows);
    return {};
}

Value StandIn::UpdateScore(const Request& request) {
    const Value& best = m_Scores.Get(request.Text(0));
    const int64_t score = request.Argument(1).AsInt64();
    if (best.IsNull() || score > best["score"].AsInt64())
        m_Scores.Set(request.Text(0),
                     Value::Map{{"user", kUserId}, {"score", score}, {"date", Calendar::LocalNow().ToText()}});
    return true;
}

Value StandIn::ShowScores(const Request&) {
    std::vector<ListOverlay::Row> rows;
    rows.reserve(m_Catalogue.leaderboards.size());
    for (const Catalogue::Entry& entry : m_Catalogue.leaderboards)
        rows.push_back({entry.icon, entry.Title(), std::to_string(m_Scores.Get(entry.id)["score"].AsInt64()), true});
    m_Overlays.Open<ListOverlay>("Scores").Show(Translate("Publisher/Scores"), Translate("Publisher/ScoresAreLocal"),
                                                rows);
    return {};
}

Value StandIn::LoadScores(const Request& request) {
    const Value& best = m_Scores.Get(request.Text(0));
    return best.IsNull() ? Value::List{} : Value::List(1, best);
}

// Adverts

Value StandIn::ShowVideo(const Request& request) {
    ShowAdvert(request.caller, kVideo);
    return {};
}

Value StandIn::ShowInterstitial(const Request& request) {
    ShowAdvert(request.caller, kInterstitial);
    return {};
}

void StandIn::ShowAdvert(const ReturnAddress& caller, int kind) {
    // An interstitial is only ever closed, however long it was watched.
    const auto finish = [caller, kind](bool watched) {
        caller.Send(Result(kind, watched && kind == kVideo ? kSucceeded : kDeclined));
    };
    switch (m_Config.adverts) {
        case AdvertMode::Show: {
            const auto onClosed = [finish](int choice) { finish(choice == AdvertOverlay::kWatched); };
            return m_Overlays.Open<AdvertOverlay>("Advert", onClosed).Play(kind == kVideo);
        }
        case AdvertMode::Watch: return finish(true);
        case AdvertMode::Skip: return finish(false);
        case AdvertMode::Fail:
        case AdvertMode::None: return caller.Send(Result(kind, kNotShown, {{"error", "no advert to show"}}));
    }
}

// Dialogs, pages and reminders

Value StandIn::ShowAlert(const Request& request) {
    m_Overlays.Alert({request.Text(0), request.Text(1), request.Text(2), request.Text(3), request.Text(4)},
                     [caller = request.caller](int button) { caller.Send(button); });
    return {};
}

Value StandIn::AskToExit(const Request& request) {
    const AlertOverlay::Words words{Translate("Publisher/ExitTitle"), Translate("Publisher/ExitMessage"),
                                    Translate("Publisher/Exit"), Translate("Publisher/Stay")};
    const auto answer = [caller = request.caller](int button) {
        caller.Send(Value::Map{{"code", int(button == AlertOverlay::kPositive ? kSucceeded : kDeclined)}});
    };
    m_Overlays.Alert(words, answer, "Exit");
    return {};
}

Value StandIn::OpenWebPage(const Request& request) {
    const std::string url = request.Text(0);
    if (url == kTermsPage) {
        m_Overlays.Alert({Translate("Publisher/TermsTitle"), Translate("Publisher/Terms")});
    } else if (url == kPrivacyPage) {
        m_Overlays.Alert({Translate("Publisher/PrivacyTitle"), Translate("Publisher/Privacy")});
    } else {
        m_Outbox.Set("webPage", url);
        m_Overlays.Toast("public", Translate("Publisher/NoWebPages"));
    }
    return {};
}

Value StandIn::OpenStorePage(const Request& request) {
    m_Outbox.Set("storePage", request.Text(0));
    m_Overlays.Toast("favorite", Translate("Publisher/NoStore"));
    return {};
}

Value StandIn::Share(const Request& request) {
    m_Outbox.Set("share", ParseJson(request.Text(2)).value_or(Value()));
    m_Overlays.Toast("share", Translate("Publisher/ShareKept"));
    return Result(kShare, kSucceeded, {{"snsType", 1}});
}

Value StandIn::ScheduleReminder(const Request& request) {
    const DateTime due = Calendar::LocalNow().AddSeconds(ParseInt(request.Text(2)).value_or(0));
    m_Reminders.Set(
        request.Text(0),
        Value::Map{
            {"id", request.Text(1)}, {"due", due.ToText()}, {"title", request.Text(3)}, {"message", request.Text(4)}});
    return {};
}

Value StandIn::CancelReminder(const Request& request) {
    m_Reminders.Remove(request.Text(0));
    return {};
}

}  // namespace torvane
