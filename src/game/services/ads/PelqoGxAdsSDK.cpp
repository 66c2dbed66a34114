/*
 * Receives the advert SDK's answers as text, reads a kind and a code from each, and hands them to
 * the handler set for that kind. Await records a request before the SDK is called;
 * PelqoGxSDKCallBackResult later settles it and dispatches the event, or has GiveUpWaiting
 * dispatch the failure stored with the request. Handlers and requests are static, so they do not
 * hang on one component.
 */
#include "game/services/ads/PelqoGxAdsSDK.h"

#include "game/services/sdk/SdkProtocol.h"

namespace torvane {

REGISTER_COMPONENT(PelqoGxAdsSDK);

void PelqoGxAdsSDK::Describe(Type<PelqoGxAdsSDK>& type) {
    type.Operation(Sdk::kAnswerMethod, &PelqoGxAdsSDK::PelqoGxSDKCallBackResult);
}

void PelqoGxAdsSDK::OnCreate() {
    if (Instance) return;
    Instance = this;
    GetNode().KeepAcrossScenes();
}

// Codes and events do not match by name: 0 becomes a close and 2 a click. Code 5 has no case of
// its own and, like any unknown code, ends as AdEventShowFail.
AdEvent PelqoGxAdsSDK::EventOf(int code) {
    switch (code) {
        case RESULT_CODE_FAILED: return AdEvent::AdEventClose;
        case RESULT_CODE_SUCCESS: return AdEvent::AdEventFinish;
        case RESULT_CODE_CANCEL: return AdEvent::AdEventClick;
        case kCodeShown: return AdEvent::AdEventShowSuccess;
        default: return AdEvent::AdEventShowFail;
    }
}

void PelqoGxAdsSDK::Await(PelqoAdsType kind) {
    // A click on a video, or word that an advert is on screen, comes before its end.
    const std::vector<int> progress =
        kind == PelqoAdsType::Video ? std::vector{RESULT_CODE_CANCEL, kCodeShown} : std::vector{kCodeShown};
    const int type = static_cast<int>(kind);
    // The failure has the shape of an SDK answer, so Dispatch can take either. For a video it
    // holds kind 1003 and code 5.
    s_Awaited.Await({.resultType = type,
                     .failure = Value::Map{{"resulType", type}, {"code", kCodeNotShown}},
                     .progressCodes = progress});
}

void PelqoGxAdsSDK::PelqoGxSDKCallBackResult(const std::string& result) {
    Log::Info("[Pelqo Ads] PelqoGxSDKCallBackResult-->result:{}", result);
    if (result.empty()) return;
    const Value answer = Sdk::ParseAnswer(result);
    const std::optional<int> kind = Sdk::ReadStrictInt(answer["resulType"], static_cast<int>(PelqoAdsType::None));
    const std::optional<int> code = Sdk::ReadStrictInt(answer["code"], RESULT_CODE_FAILED);
    const bool isAnswer = answer.IsMap() && kind && code;
    // With nothing awaited, a readable answer of any kind still goes through. With a video (1003)
    // awaited, an answer of kind 1001 leads to GiveUpWaiting instead.
    if (!isAnswer || (s_Awaited.IsWaiting() && !s_Awaited.IsAwaited(*kind))) return GiveUpWaiting();

    // Settled before the handler runs, so a handler that asks for another advert does not have its
    // new request settled by this answer.
    s_Awaited.Settle(*kind, *code);
    Dispatch(*kind, *code, answer);
}

void PelqoGxAdsSDK::Dispatch(int kind, int code, const Value& answer) {
    const AdEvent event = EventOf(code);
    const std::string error = answer["error"].ToText();
    switch (static_cast<PelqoAdsType>(kind)) {
        case PelqoAdsType::Banner: return Sdk::Notify(s_OnBanner, event, error);
        case PelqoAdsType::Interstitial: return Sdk::Notify(s_OnInterstitial, event, error);
        case PelqoAdsType::Video: return Sdk::Notify(s_OnVideo, event, error);
        case PelqoAdsType::Native: return Sdk::Notify(s_OnNative, event, error);
        case PelqoAdsType::Splash: return Sdk::Notify(s_OnSplash, event, error);
        // This handler takes no event, so the code is dropped and just the two texts are passed.
        case PelqoAdsType::RewardGame: return Sdk::Notify(s_OnRewardGame, answer["reward"].ToText(), error);
        case PelqoAdsType::None: return;
    }
}

void PelqoGxAdsSDK::GiveUpWaiting() {
    for (const Value& failure : s_Awaited.GiveUp()) {
        Log::Warning("[Pelqo Ads] An answer could not be read, so the advert of kind {} has failed to show",
                     failure["resulType"].ToText());
        Dispatch(failure["resulType"].AsInt(), failure["code"].AsInt(), failure);
    }
}

}  // namespace torvane
