#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/sdk/AwaitedAnswers.h"

namespace torvane {

enum class PelqoAdsType {
    None = -1,
    Banner = 1001,
    Interstitial = 1002,
    Video = 1003,
    Native = 1005,
    Splash = 1006,
    RewardGame = 1007
};

/// Takes the advert SDK's answers, and passes each to the handler for its kind of advert.
///
/// Each of them answers an advert that the game asked to be shown. While one is awaited, an answer that cannot be
/// read, or that is for a kind of advert that nobody asked for, is taken as that advert's failure to show: the game
/// would otherwise wait for ever with its sound off.
class PelqoGxAdsSDK final : public Component {
public:
    using Handler = std::function<void(AdEvent, const std::string& error)>;
    using RewardGameHandler = std::function<void(const std::string& reward, const std::string& error)>;

    static constexpr int RESULT_CODE_FAILED = 0;
    static constexpr int RESULT_CODE_SUCCESS = 1;
    static constexpr int RESULT_CODE_CANCEL = 2;
    /// What an advert that is under way reports, and what one that could not be shown does.
    static constexpr int kCodeShown = 4;
    static constexpr int kCodeNotShown = 5;

    static void Describe(Type<PelqoGxAdsSDK>& type);

    static inline Ref<PelqoGxAdsSDK> Instance;

    static void setBannerdDelegate(Handler handler) { s_OnBanner = std::move(handler); }
    static void setInterstitialAdDelegate(Handler handler) { s_OnInterstitial = std::move(handler); }
    static void setRewardVideoDelegate(Handler handler) { s_OnVideo = std::move(handler); }
    static void setNativeAdDelegate(Handler handler) { s_OnNative = std::move(handler); }
    static void setSplashAdDelegate(Handler handler) { s_OnSplash = std::move(handler); }
    static void setRewardGameDelegate(RewardGameHandler handler) { s_OnRewardGame = std::move(handler); }

    void PelqoGxSDKCallBackResult(const std::string& result);
    /// From the moment it is asked to be shown, until its end is reported.
    static void Await(PelqoAdsType kind);

private:
    void OnCreate() override;
    static AdEvent EventOf(int code);
    static void Dispatch(int kind, int code, const Value& answer);
    static void GiveUpWaiting();

    static inline Handler s_OnBanner;
    static inline Handler s_OnInterstitial;
    static inline Handler s_OnVideo;
    static inline Handler s_OnNative;
    static inline Handler s_OnSplash;
    static inline RewardGameHandler s_OnRewardGame;
    static inline Sdk::AwaitedAnswers s_Awaited;
};

}  // namespace torvane
