// The publisher's play-time service, which enforces the limits and the real-name rule for players in mainland China.
#pragma once

#include "game/services/playtime/PelqoGxAntiDelegate.h"

namespace torvane::Pelqo::AntiAddiction {

struct PelqoGxAntiAddiction {
    static void SetInitCallBack(PelqoGxAntiDelegate::InitDelegate handler);
    static void SetTimeLimitNotifyCallBack(PelqoGxAntiDelegate::TimeLimitNotifyDelegate handler);
    static void SetPlayerDisconnectionCallBack(PelqoGxAntiDelegate::PlayerDisconnectionDelegate handler);

    static void Init();
    /// Starts the service if its settings say that it starts by itself.
    static void OnAppLoaded();
    static bool StartsByItself();

    static void VerifyCertificationInfo(const std::string& accountId,
                                        PelqoGxAntiDelegate::VerifyCertificationDelegate handler);
    static void Online(PelqoGxAntiDelegate::BehaviorResultDelegate handler);
    static void Offline(PelqoGxAntiDelegate::BehaviorResultDelegate handler);
    static bool IsGuestUser();
};

// The service's answers, as the game and the sample screen both word them.

void LogStart(bool result, const std::string& content);
void LogTimeLimit(PelqoGxEventAction action, int eventCode, const std::string& title, const std::string& content);
void LogDisconnection(const std::string& title, const std::string& content);
std::string GuestStatusText(bool isGuest);

}  // namespace torvane::Pelqo::AntiAddiction
