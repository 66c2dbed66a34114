// The manager's side of the play-time rules for players in mainland China, and the ways out of the game.
#include "engine/platform/Application.h"
#include "game/core/Global.h"
#include "game/services/playtime/PelqoGxAntiAddiction.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"

namespace torvane {
namespace {

using namespace Pelqo::AntiAddiction;

// Both texts are looked up through Global::Translate, so callers pass localisation terms, not
// finished sentences. No receiver is given, so closing this notice triggers nothing in the
// manager.
void ShowNotice(std::string_view messageTerm) {
    PelqoGxUtils::ShowAlert(Global::Translate("Title/Notice"), Global::Translate(messageTerm), "Ok");
}

// Online binds notify in front, which leaves result and content for the SDK to supply. A failure
// is shown whatever notify says; a success is shown only when notify is true.
void OnWentOnline(bool notify, bool result, const std::string& content) {
    Log::Info("Online result = {0}, content = {1}", BoolToText(result), content);
    if (!result) return ShowNotice("PlayTime/OnlineFailed");
    Log::Info("上线成功");
    Log::Info("{}", notify ? "上线成功 给予提示" : "上线成功 不需要提示");
    if (notify) ShowNotice("PlayTime/Online");
}

// The game quits only once the SDK confirms that the player is offline. After a failure it keeps
// running, so that the player can try again.
void OnWentOffline(bool result, const std::string& content) {
    Log::Info("Offline result = {0}, content = {1}", BoolToText(result), content);
    if (result) {
        Log::Info("玩家已成功下线");
        Application::Quit();
    } else {
        Log::Info("下线失败请重试");
        ShowNotice("PlayTime/OfflineFailed");
    }
}

}  // namespace

void P_PelqoSDKManager::Run() {
    Log::Info("pelqosdk-->pelqo sdk is Run....");
    // The three handlers go in before Init, so that an answer given during Init already finds
    // them.
    PelqoGxAntiAddiction::SetInitCallBack(Handler(&P_PelqoSDKManager::InitDelegate));
    PelqoGxAntiAddiction::SetTimeLimitNotifyCallBack(Handler(&P_PelqoSDKManager::SetTimeLimitNotifyCallBack));
    PelqoGxAntiAddiction::SetPlayerDisconnectionCallBack(Handler(&P_PelqoSDKManager::SetPlayerDisconnectionCallBack));
    PelqoGxAntiAddiction::Init();
}

void P_PelqoSDKManager::OnInitClick() {
    if (PelqoGxAntiAddiction::StartsByItself()) return;
    Log::Info("pelqosdk-->pelqo sdk is PelqoGxAntiAddiction OnInitClick....");
    // No handlers are set here: this path relies on the ones that Run has registered.
    PelqoGxAntiAddiction::Init();
}

void P_PelqoSDKManager::InitDelegate(bool result, Text content) {
    // The flag is only ever raised here: a failed answer after a successful one leaves it true.
    if (result) bIsInitFinish = true;
    LogStart(result, content);
}

void P_PelqoSDKManager::OnCertificationClick(Text accountId) {
    PelqoGxAntiAddiction::VerifyCertificationInfo(accountId, Handler(&P_PelqoSDKManager::OnCertified));
}

void P_PelqoSDKManager::OnCertified(PelqoGxEventAction action) {
    Log::Info("VerifyCertificationInfo action = {0}", EnumName(action));
    // Stays false unless play may resume, because only then is the SDK asked about a guest.
    bool isGuest = false;
    if (action == PelqoGxEventAction::ResumeGame) {
        isGuest = PelqoGxAntiAddiction::IsGuestUser();
        Log::Info("IsGuestUser = {0}", BoolToText(isGuest));
        // False keeps a successful sign-on silent, while a failed one still brings up its notice.
        Online(false);
    } else if (action == PelqoGxEventAction::EndGame) {
        Log::Info("实名认证失败，弹框退出游戏");
    }
    Log::Info("{}", GuestStatusText(isGuest));
}

void P_PelqoSDKManager::Online(bool notify) {
    PelqoGxAntiAddiction::Online(std::bind_front(OnWentOnline, notify));
}

void P_PelqoSDKManager::Offline() {
    PelqoGxAntiAddiction::Offline(OnWentOffline);
}

void P_PelqoSDKManager::SetTimeLimitNotifyCallBack(PelqoGxEventAction action, int eventCode, Text title, Text content) {
    LogTimeLimit(action, eventCode, title, content);
    if (action == PelqoGxEventAction::EndGame) {
        // SetPlayerDisconnectionCallBack reads this flag, so a player whose time is up is not put
        // back online.
        endGame = true;
        // The alert gets the method's name as text, so renaming exit means changing this string
        // too.
        PelqoGxUtils::ShowAlert(title, content, Global::Translate("PlayTime/Quit"), "", "", this, "exit");
    } else if (action == PelqoGxEventAction::ResumeGame) {
        Log::Info("剩余十分钟");
        PelqoGxUtils::ShowAlert(title, content, Global::Translate("Button_OK"));
    }
}

void P_PelqoSDKManager::SetPlayerDisconnectionCallBack(Text title, Text content) {
    LogDisconnection(title, content);
    // A dropped player is signed on again, this time with a notice on success as well.
    if (!endGame) Online(true);
}

bool P_PelqoSDKManager::HasFCM() {
    // LoginStatus goes to the log only and has no influence on the answer.
    Log::Info("Play-time notice pending: False, LoginStatus: {}", BoolToText(GetInstance().LoginStatus));
    return false;
}

void P_PelqoSDKManager::CheckFCM() {
    if (LoginStatus) return;
    // The box has no close button, so its button leads to QuitGame, which still asks for
    // confirmation. The lambda holds a raw this, hence the WhileAlive wrapper.
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::Waring,
        .message = Global::Translate("Account/NotLoggedIn"),
        .showClose = false,
        .button1Callback = WhileAlive(this, [this] { QuitGame(""); }),
    });
}

void P_PelqoSDKManager::QuitGame(Text) {
    // Nothing quits yet: the player's answer comes to QuitGameCallback, which is named here as
    // text.
    PelqoGxUtils::exit(this, "QuitGameCallback");
}

void P_PelqoSDKManager::QuitGameCallback(Text answer) {
    Log::Info("[pelqo-games-sdk] Quit game callback, msg = {}", answer);
    if (!PelqoGxUtils::IsExitConfirmed(answer)) return;
    Log::Info("[pelqo-games-sdk] Quit game ...");
    Application::Quit();
}

// Quits without asking, unlike QuitGame.
void P_PelqoSDKManager::exit(Text) {
    Log::Info("退出游戏");
    Application::Quit();
}

// Closing this dialog ends the game through OnDialogClosed, so it suits only messages after which
// play can't go on. The last argument is ignored.
void P_PelqoSDKManager::dialog(Text title, Text message, bool) {
    PelqoGxUtils::ShowAlert(title, message, "Ok", "", "", this, "OnDialogClosed");
}

void P_PelqoSDKManager::OnDialogClosed() {
    Application::Quit();
}

}  // namespace torvane
