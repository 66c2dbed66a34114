/*
 * Parses each text answer of the play-time service, logs it, and hands its fields to the one
 * handler that its result_type selects.
 */
#include "game/services/playtime/PelqoGxAntiDelegate.h"

#include "game/services/sdk/SdkProtocol.h"

namespace torvane {
namespace {

constexpr int kStarted = 8001;
constexpr int kTimeLimit = 8002;
constexpr int kCertification = 8003;
constexpr int kDisconnection = 8005;
constexpr int kBehaviorResult = 8006;

}  // namespace

REGISTER_COMPONENT(PelqoGxAntiDelegate);

void PelqoGxAntiDelegate::Describe(Type<PelqoGxAntiDelegate>& type) {
    // Request sends this same constant along as the method to answer to, so the name registered
    // here must stay equal to it.
    type.Operation(Sdk::kAnswerMethod, &PelqoGxAntiDelegate::PelqoGxSDKCallBackResult);
}

void PelqoGxAntiDelegate::PelqoGxSDKCallBackResult(Text result) {
    using namespace Sdk;
    Log::Info("{}PelqoGxSDKCallBackResult-->result:{}", kLogTag, result);
    const Value answer = ParseAnswer(result);
    const int resultType = ReadInt(answer["result_type"]);
    const std::string title = answer["title"].ToText();
    const std::string content = answer["content"].ToText();
    const bool state = ReadFlag(answer["state"], true);
    // The number is cast straight to the enum, so the order of the enumerators matters: 0 is
    // ResumeGame and 1 is EndGame.
    const auto action = static_cast<PelqoGxEventAction>(ReadInt(answer["event_action"]));
    Log::Info("{}flag:{}, resultCode:{}, content:{}", kLogTag, resultType, ReadInt(answer["code"]), content);

    // An answer with result_type 8002 and event_action 1 reaches m_OnTimeLimit with EndGame. An
    // unknown type is logged above and otherwise ignored.
    switch (resultType) {
        case kStarted: return Notify(m_OnInit, state, content);
        case kTimeLimit: return Notify(m_OnTimeLimit, action, ReadInt(answer["event_code"]), title, content);
        case kCertification: return Notify(m_OnCertification, action);
        case kDisconnection: return Notify(m_OnDisconnection, title, content);
        case kBehaviorResult: return Notify(m_OnBehaviorResult, state, content);
        default: return;
    }
}

}  // namespace torvane
