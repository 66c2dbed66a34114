// The answers of the publisher's SDK, as they come through the native bridge: JSON texts that the game decodes into
// events, accounts and play-time notices. A decoded account is written back as the SDK is sent it, and must read the
// same.
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "fuzz/FuzzWorld.h"
#include "game/services/ads/PelqoGxAdsSDK.h"
#include "game/services/playtime/PelqoGxAntiDelegate.h"
#include "game/services/sdk/PelqoGxAccount.h"
#include "game/services/sdk/PelqoGxSDK.h"
#include "game/services/sdk/PelqoGxUser.h"
#include "game/services/sdk/PelqoGxUtils.h"
#include "game/services/sdk/SdkProtocol.h"

using namespace torvane;

namespace {

void CheckUserKeepsItself(AccountEvent /*event*/, const std::optional<PelqoGxUser>& user) {
    if (!user) return;
    const std::string written = user->toJson();
    const std::optional<Value> data = ParseJson(written);
    Fuzz::Check(data.has_value(), "an account was written as no JSON");
    const std::optional<PelqoGxUser> again = PelqoGxUser::FromAnswer(Value::Map{{"data", *data}});
    Fuzz::Check(again.has_value(), "a written account could not be read back");
    Fuzz::CheckSame(written, again->toJson(), "an account changed on its way to the SDK");
}

/// The nodes that take the answers, with every slot filled, as a launch leaves them.
struct Receivers {
    Receivers() {
        const auto ignore = [](auto&&...) {};
        PelqoGxAccount::SetLoginDelegate(CheckUserKeepsItself);
        PelqoGxAccount::SetSwitchAccountDelegate(CheckUserKeepsItself);
        PelqoGxAccount::SetLogoutDelegate(ignore);
        PelqoGxAccount::SetRegistDelegate(ignore);
        PelqoGxSDK::setShareDelegate(ignore);
        PelqoGxSDK::setGameCenterLoginStatusDelegate(ignore);
        PelqoGxSDK::setiCloudGetValueDelegate(ignore);
        PelqoGxAdsSDK::setBannerdDelegate(ignore);
        PelqoGxAdsSDK::setInterstitialAdDelegate(ignore);
        PelqoGxAdsSDK::setRewardVideoDelegate(ignore);
        PelqoGxAdsSDK::setNativeAdDelegate(ignore);
        PelqoGxAdsSDK::setSplashAdDelegate(ignore);
        PelqoGxAdsSDK::setRewardGameDelegate(ignore);
        playTime->m_OnInit = ignore;
        playTime->m_OnTimeLimit = ignore;
        playTime->m_OnDisconnection = ignore;
        playTime->m_OnCertification = ignore;
        playTime->m_OnBehaviorResult = ignore;
    }

    Ref<PelqoGxSDK> sdk = Node::Create("PelqoGxSDK")->AddComponent<PelqoGxSDK>();
    Ref<PelqoGxAdsSDK> adverts = Node::Create("PelqoGxAdsSDK")->AddComponent<PelqoGxAdsSDK>();
    Ref<PelqoGxAntiDelegate> playTime = Node::Create("PelqoGxAntiDelegate")->AddComponent<PelqoGxAntiDelegate>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::StartGame();
    static Receivers receivers;
    const std::string answer(Fuzz::Bytes(data, size));
    receivers.sdk->PelqoGxSDKCallBackResult(answer);
    receivers.adverts->PelqoGxSDKCallBackResult(answer);
    receivers.playTime->PelqoGxSDKCallBackResult(answer);
    PelqoGxUtils::IsExitConfirmed(answer);
    return 0;
}
