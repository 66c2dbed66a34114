#pragma once

#include "engine/scene/Component.h"
#include "game/services/sdk/AwaitedAnswers.h"
#include "game/services/sdk/PelqoGxInitConfig.h"

namespace torvane {

/// Starts the publisher's SDK, and passes each of its answers to the handler that was set for it.
/// An answer that comes before its handler is lost, and one that cannot be read fails whatever is awaited.
class PelqoGxSDK final : public Component {
public:
    using Text = const std::string&;
    using ShareHandler = std::function<void(bool success, int snsType)>;
    using GameCenterHandler = std::function<void(bool available)>;
    using CloudValueHandler = std::function<void(int resultCode, Text saveName, Text saveValue)>;
    using PrivacyDialogHandler = std::function<void(bool accept, bool isChild, int age)>;
    using AgreementHandler = std::function<void(bool isUpdate, int childAgeLimit, Text termsUrl, Text privacyUrl)>;

    static constexpr int PelqoGxSDK_ResulType_Share = 4001;
    static constexpr int PelqoGxSDK_ResulType_GameCenterLoginStatus = 5001;
    static constexpr int PelqoGxSDK_ResulType_iCloudGetValue = 6001;
    static constexpr int PelqoGxSDK_ResulType_UserPrivateInfo = 8001;
    static constexpr int PelqoGxSDK_ResulType_QueryPrivacyInfo = 8002;

    static void Describe(Type<PelqoGxSDK>& type);

    static inline Ref<PelqoGxSDK> Instance;
    /// The node that answers are to be sent to.
    static std::string ObjectName();

    // Only the first of these two in a run counts.
    static void InitWithConfig(const std::optional<PelqoGxInitConfig>& config);
    static void InitWithAppKey(Text appKey);

    static void SetUserConsent(bool consent);
    static void SetTagForUnderAgeOfConsent(bool underAge);
    static void SetDoNotSell(bool doNotSell);
    static void SetLogEnabled(bool enabled);
    static void SetLocalLanguage(Text code);
    static void QueryUserAgreementAndPrivacyInfo(AgreementHandler handler);
    static void ShowUserPrivateInfoUI(Text appKey, PrivacyDialogHandler handler);

    static void setShareDelegate(ShareHandler handler) { s_OnShare = std::move(handler); }
    static void setGameCenterLoginStatusDelegate(GameCenterHandler handler) { s_OnGameCenter = std::move(handler); }
    static void setiCloudGetValueDelegate(CloudValueHandler handler) { s_OnCloudValue = std::move(handler); }
    /// For a request that a screen waits on.
    static void Await(Sdk::AwaitedAnswers::Wait wait) { s_Awaited.Await(std::move(wait)); }

    void PelqoGxSDKCallBackResult(Text result);

private:
    void OnCreate() override;
    /// False if the SDK has been started before.
    static bool BeginInitialization();
    /// False if the type is none that this bridge knows.
    static bool Dispatch(int resultType, int code, const Value& answer);
    /// What is awaited fails, as the SDK would have told it had it been able to.
    static void GiveUpWaiting();

    static inline bool initialized = false;
    static inline ShareHandler s_OnShare;
    static inline GameCenterHandler s_OnGameCenter;
    static inline CloudValueHandler s_OnCloudValue;
    static inline PrivacyDialogHandler s_OnPrivacyDialog;
    static inline AgreementHandler s_OnAgreement;
    static inline Sdk::AwaitedAnswers s_Awaited;
};

}  // namespace torvane
