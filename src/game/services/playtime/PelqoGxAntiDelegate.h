#pragma once

#include "engine/scene/Component.h"

namespace torvane {

enum class PelqoGxEventAction { ResumeGame, EndGame };
ENUM_NAMES(PelqoGxEventAction, ResumeGame, EndGame)

/// Takes the play-time service's answers, and passes each to the handler in its slot.
class PelqoGxAntiDelegate final : public Component {
public:
    using Text = const std::string&;
    using InitDelegate = std::function<void(bool result, Text content)>;
    using TimeLimitNotifyDelegate = std::function<void(PelqoGxEventAction, int eventCode, Text title, Text content)>;
    using PlayerDisconnectionDelegate = std::function<void(Text title, Text content)>;
    using VerifyCertificationDelegate = std::function<void(PelqoGxEventAction)>;
    using BehaviorResultDelegate = std::function<void(bool result, Text content)>;

    static constexpr std::string_view kLogTag = "[Pelqo-AntiAddiction-SDK]";

    static void Describe(Type<PelqoGxAntiDelegate>& type);

    void PelqoGxSDKCallBackResult(Text result);

    InitDelegate m_OnInit;
    TimeLimitNotifyDelegate m_OnTimeLimit;
    PlayerDisconnectionDelegate m_OnDisconnection;
    VerifyCertificationDelegate m_OnCertification;
    /// Going online and going offline share this one, so an answer goes to whichever asked last.
    BehaviorResultDelegate m_OnBehaviorResult;
};

}  // namespace torvane
