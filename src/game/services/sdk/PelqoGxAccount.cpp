/*
 * Sends account requests to the publisher's user centre and hands the answers to the game's
 * handlers. A request that expects an answer passes PelqoGxSDK's node name and answer method, so
 * the reply arrives there and reaches Callback through PelqoGxSDK's Dispatch. Callback then picks
 * one of four static slots, each holding a single handler, so a handler must be set before its
 * request is made. Of these requests only Login is registered as awaited and so gets a failure in
 * place of a reply that can't be read.
 */
#include "game/services/sdk/PelqoGxAccount.h"

#include "game/services/sdk/PelqoGxSDK.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {

using Sdk::kAnswerMethod;
using Sdk::kUserCenter;

bool PelqoGxAccountDelegate::Callback(int resultType, int code, const Value& answer) {
    // The number is cast unchecked, so the order of AccountEvent has to match the SDK's codes: 0
    // is Fail, 1 Success and 2 Cancel. Handlers should allow for a value outside the enum.
    const auto event = static_cast<AccountEvent>(code);
    switch (resultType) {
        case PelqoGxSDK_ResulType_Login: Sdk::Notify(s_OnLogin, event, PelqoGxUser::FromAnswer(answer)); return true;
        case PelqoGxSDK_ResulType_Logout: Sdk::Notify(s_OnLogout, event); return true;
        case PelqoGxSDK_ResulType_ChangeAccount:
            Sdk::Notify(s_OnSwitchAccount, event, PelqoGxUser::FromAnswer(answer));
            return true;
        case PelqoGxSDK_ResulType_Regist: Sdk::Notify(s_OnRegist, event); return true;
        // False tells Dispatch that this decoder did not take the answer.
        default: return false;
    }
}

// The wait is registered before the call, so that even an immediate answer finds it. The stand-by
// failure is shaped like a real answer, with type 3001 and code 0, so it can take the ordinary
// route to s_OnLogin and arrive as AccountEvent::Fail.
void PelqoGxAccount::Login(LoginType type, const std::string& extra) {
    // The title screen spins until this is answered.
    PelqoGxSDK::Await({.resultType = PelqoGxAccountDelegate::PelqoGxSDK_ResulType_Login,
                       .failure = Value::Map{{"resulType", PelqoGxAccountDelegate::PelqoGxSDK_ResulType_Login},
                                             {"code", static_cast<int>(AccountEvent::Fail)}}});
    kUserCenter.Call("login", {static_cast<int>(type), extra, PelqoGxSDK::ObjectName(), kAnswerMethod});
}

void PelqoGxAccount::SwitchAccount(LoginType type, const std::string& extra) {
    // Nothing is awaited here, so s_OnSwitchAccount is called only when a readable answer comes.
    kUserCenter.Call("changeAccount", {static_cast<int>(type), extra, PelqoGxSDK::ObjectName(), kAnswerMethod});
}

void PelqoGxAccount::Logout() {
    kUserCenter.Call("logout", {PelqoGxSDK::ObjectName(), kAnswerMethod});
}

bool PelqoGxAccount::IsLogin() {
    return kUserCenter.Call("isLogin").AsBool();
}

void PelqoGxAccount::SubmitUser(const std::optional<PelqoGxUser>& user) {
    // Without a user the SDK gets empty text, not a JSON null.
    kUserCenter.Call("sumbitUser", {user ? user->toJson() : ""});
}

void PelqoGxAccount::SetLoginDelegate(PelqoGxAccountDelegate::UserHandler handler) {
    // Replaces the previous handler, as the other three setters do for theirs.
    PelqoGxAccountDelegate::s_OnLogin = std::move(handler);
}

void PelqoGxAccount::SetSwitchAccountDelegate(PelqoGxAccountDelegate::UserHandler handler) {
    PelqoGxAccountDelegate::s_OnSwitchAccount = std::move(handler);
}

void PelqoGxAccount::SetLogoutDelegate(PelqoGxAccountDelegate::Handler handler) {
    PelqoGxAccountDelegate::s_OnLogout = std::move(handler);
}

void PelqoGxAccount::SetRegistDelegate(PelqoGxAccountDelegate::Handler handler) {
    PelqoGxAccountDelegate::s_OnRegist = std::move(handler);
}

void PelqoGxiCloud::saveToCloud(const std::string& key, const std::string& value) {
    // No node or method is passed, so the game gets no answer about whether the value was saved.
    kUserCenter.Call("saveToCloud", {key, value});
}

void PelqoGxiCloud::loadToCloud(const std::string& key) {
    kUserCenter.Call("loadToCloud", {key, PelqoGxSDK::ObjectName(), kAnswerMethod});
}

void PelqoGxAccountForAndroid::leaderboardsOpen() {
    kUserCenter.Call("leaderboardsOpen");
}

void PelqoGxAccountForAndroid::updateScore(const std::string& leaderboardId, int64_t score) {
    kUserCenter.Call("updateScore", {leaderboardId, score});
}

bool PelqoGxAccountForAndroid::IsCaptureSupported() {
    return kUserCenter.Call("isCaptureSupported").AsBool();
}

void PelqoGxAccountForAndroid::ShowRecordVideo() {
    kUserCenter.Call("showRecordVideo");
}

}  // namespace torvane
