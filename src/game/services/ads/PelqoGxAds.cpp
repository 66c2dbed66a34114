/*
 * Passes the game's requests to the advert SDK by method name, behind one shared flag. Readiness
 * queries and shows are refused until InitializeSdk has run to its end; the consent setters skip
 * that test. A show returns nothing here, as its outcome is sent to the node that carries
 * PelqoGxAdsSDK.
 */
#include "game/services/ads/PelqoGxAds.h"

#include "game/services/ads/PelqoAdSettings.h"
#include "game/services/ads/PelqoGxAdsSDK.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {
namespace {

// Names the receiver's node and is also the address given with each show, so both uses must keep
// the same text.
constexpr char kNodeName[] = "PelqoGxAdsSDK";

}  // namespace

void PelqoGxAds::SetUserConsent(bool consent) {
    Sdk::kAdverts.Call("setUserConsent", {consent});
}

void PelqoGxAds::SetTagForUnderAgeOfConsent(bool underAge) {
    Sdk::kAdverts.Call("setTagForUnderAgeOfConsent", {underAge});
}

void PelqoGxAds::SetDoNotSell(bool doNotSell) {
    Sdk::kAdverts.Call("setDoNotSell", {doNotSell});
}

void PelqoGxAds::InitializeSdk() {
    if (initialized) return Log::Warning("[Pelqo Ads] The advert SDK must not be initialised twice.");

    const Ref<PelqoGxAdsSDK> receiver = Node::Create(kNodeName)->AddComponent<PelqoGxAdsSDK>();
    // OnCreate keeps the first instance, so a difference here means another component already
    // holds that role.
    if (receiver != PelqoGxAdsSDK::Instance)
        return Log::Error("[Pelqo Ads] A scene holds a PelqoGxAdsSDK component: remove it.");
    const std::shared_ptr<PelqoAdSettings> settings = PelqoAdSettings::Load();
    if (!settings) return Log::Error("[Pelqo Ads] Initialisation failed: PelqoAdSettings is missing.");

    Log::Info("[Pelqo Ads] Initialising the advert SDK.");
    Sdk::kAdverts.Call("initSDK", {Sdk::kCurrentActivity, settings->androidSettings.AppKey});
    initialized = true;
}

bool PelqoGxAds::RequireInitialized() {
    if (!initialized) Log::Error("[Pelqo Ads] The advert SDK is not initialised yet.");
    return initialized;
}

bool PelqoGxAds::IsReady(std::string method) {
    return RequireInitialized() && Sdk::kAdverts.Call(std::move(method)).AsBool();
}

void PelqoGxAds::ShowInterstitial() {
    Show("showInterstitial", PelqoAdsType::Interstitial);
}

void PelqoGxAds::ShowVideo() {
    Show("showVideo", PelqoAdsType::Video);
}

void PelqoGxAds::Show(std::string method, PelqoAdsType kind) {
    if (!RequireInitialized()) return;
    // Recorded before the call, so that an answer arriving at once finds its request waiting.
    PelqoGxAdsSDK::Await(kind);
    Sdk::kAdverts.Call(std::move(method), {kNodeName, Sdk::kAnswerMethod});
}

}  // namespace torvane
