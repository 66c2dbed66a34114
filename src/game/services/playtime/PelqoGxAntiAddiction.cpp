/*
 * Gives the game a static front to the play-time service. Handlers go into slots on the receiver
 * component, calls go out through PelqoGxAntiSDK, and answers come back through the receiver into
 * those slots. Set the init, time-limit and disconnection handlers before Init, or an answer may
 * arrive while its slot is still empty.
 */
#include "game/services/playtime/PelqoGxAntiAddiction.h"

#include "game/services/playtime/PelqoGxAntiSDK.h"
#include "game/services/playtime/PelqoGxSettings.h"

namespace torvane::Pelqo::AntiAddiction {
namespace {

using Receiver = PelqoGxAntiDelegate;

template <class Handler>
bool FillSlot(Handler Receiver::* slot, Handler handler) {
    // Instance() builds the SDK's node and receiver if need be, so handlers can be set before
    // Init. Filling a slot replaces the handler that was there.
    const Ref<Receiver> receiver = PelqoGxAntiSDK::Instance().Receiver();
    if (receiver) (*receiver).*slot = std::move(handler);
    return bool(receiver);
}

}  // namespace

void PelqoGxAntiAddiction::SetInitCallBack(Receiver::InitDelegate handler) {
    FillSlot(&Receiver::m_OnInit, std::move(handler));
}

void PelqoGxAntiAddiction::SetTimeLimitNotifyCallBack(Receiver::TimeLimitNotifyDelegate handler) {
    FillSlot(&Receiver::m_OnTimeLimit, std::move(handler));
}

void PelqoGxAntiAddiction::SetPlayerDisconnectionCallBack(Receiver::PlayerDisconnectionDelegate handler) {
    FillSlot(&Receiver::m_OnDisconnection, std::move(handler));
}

void PelqoGxAntiAddiction::Init() {
    PelqoGxAntiSDK::Instance().Init();
}

void PelqoGxAntiAddiction::OnAppLoaded() {
    // Both settings must be on for the automatic start. A direct call of Init looks at neither of
    // them.
    if (PelqoGxSettings::Get().ForThisPlatform().IsEnabled && StartsByItself()) Init();
}

bool PelqoGxAntiAddiction::StartsByItself() {
    return PelqoGxSettings::Get().ForThisPlatform().AutoLoad;
}

void PelqoGxAntiAddiction::VerifyCertificationInfo(const std::string& accountId,
                                                   Receiver::VerifyCertificationDelegate handler) {
    // The slot is filled first so that the answer finds this handler. Without a receiver there is
    // nowhere to answer to, and no request goes out.
    if (FillSlot(&Receiver::m_OnCertification, std::move(handler)))
        PelqoGxAntiSDK::Instance().Request("verifyCertificationInfo", {accountId});
}

void PelqoGxAntiAddiction::Online(Receiver::BehaviorResultDelegate handler) {
    if (FillSlot(&Receiver::m_OnBehaviorResult, std::move(handler))) PelqoGxAntiSDK::Instance().Request("online");
}

void PelqoGxAntiAddiction::Offline(Receiver::BehaviorResultDelegate handler) {
    if (FillSlot(&Receiver::m_OnBehaviorResult, std::move(handler))) PelqoGxAntiSDK::Instance().Request("offline");
}

bool PelqoGxAntiAddiction::IsGuestUser() {
    // Unlike the requests above, this takes its result straight from the native call, with no
    // handler involved.
    return PelqoGxAntiSDK::Instance().Call("isGuestUser").AsBool();
}

void LogStart(bool result, const std::string& content) {
    Log::Info("{}", result ? "Initialization status(初始化状态):Success(成功)."
                           : "Initialization status(初始化状态):fail(失败).");
    Log::Info("InitCallBack result = {0}, content = {1}", BoolToText(result), content);
}

void LogTimeLimit(PelqoGxEventAction action, int eventCode, const std::string& title, const std::string& content) {
    Log::Info("TimeLimitNotifyCallBack action = {0},eventCode = {1}, title = {2}, context = {3}", EnumName(action),
              eventCode, title, content);
}

void LogDisconnection(const std::string& title, const std::string& content) {
    Log::Info("PlayerDisconnectionCallBack title = {0}, context = {1}", title, content);
}

std::string GuestStatusText(bool isGuest) {
    return isGuest ? "Is it a guest(是否是试玩):Yes(是)." : "Is it a guest(是否是试玩):No(否).";
}

}  // namespace torvane::Pelqo::AntiAddiction
