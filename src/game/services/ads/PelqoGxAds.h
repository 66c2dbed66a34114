#pragma once

#include <string>

namespace torvane {

enum class PelqoAdsType;

/// The calls into the publisher's advert SDK. Its answers come to PelqoGxAdsSDK.
class PelqoGxAds {
public:
    // Consent may be given before the SDK is started.
    static void SetUserConsent(bool consent);
    static void SetTagForUnderAgeOfConsent(bool underAge);
    static void SetDoNotSell(bool doNotSell);

    static void InitializeSdk();

    static bool InterstitialIsReady() { return IsReady("interstitialIsReady"); }
    static void ShowInterstitial();
    static bool VideoIsReady() { return IsReady("videoIsReady"); }
    static void ShowVideo();

private:
    static bool RequireInitialized();
    static bool IsReady(std::string method);
    static void Show(std::string method, PelqoAdsType kind);

    static inline bool initialized = false;
};

}  // namespace torvane
