/*
 * Starts the SDK once and receives its answers on a node that outlives scene changes. Requests
 * carry that node's name and the answer method, and the replies come to PelqoGxSDKCallBackResult
 * as JSON text. It reads the type and code, settles the matching wait and lets Dispatch find the
 * handler among the static slots here or in the account and protection decoders. If an answer
 * can't be read or nobody takes it, the requests still waiting are failed, so their callers don't
 * wait forever.
 */
#include "game/services/sdk/PelqoGxSDK.h"

#include "game/services/sdk/PelqoGxAccount.h"
#include "game/services/sdk/PelqoGxImpubicProtectDelegate.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {
namespace {

constexpr int kSuccess = 1;
// Used both for the node created here and as the answer address before it exists, so the two
// agree.
constexpr char kOwnNodeName[] = "PelqoGxSDK";

}  // namespace

REGISTER_COMPONENT(PelqoGxSDK);

void PelqoGxSDK::Describe(Type<PelqoGxSDK>& type) {
    // Published under the same constant that requests send as their answer method, so the two
    // names can't drift apart.
    type.Operation(Sdk::kAnswerMethod, &PelqoGxSDK::PelqoGxSDKCallBackResult);
}

void PelqoGxSDK::OnCreate() {
    // The first component to be created stays the receiver, and a later one changes nothing.
    if (Instance) return;
    Instance = this;
    GetNode().KeepAcrossScenes();
}

std::string PelqoGxSDK::ObjectName() {
    // A component placed in a scene may sit on a node with another name, so its real name is used
    // once it exists.
    return Instance ? Instance->GetNode().Name() : kOwnNodeName;
}

bool PelqoGxSDK::BeginInitialization() {
    // Tests and sets the flag in one step. InitWithConfig and InitWithAppKey share it, so only the
    // first of them to be called starts the SDK.
    if (std::exchange(initialized, true)) {
        Log::Warning("[Pelqo Sdk] The SDK has been initialized, please do not initialize the SDK repeatedly.");
        return false;
    }
    if (!Instance) {
        const Ref<PelqoGxSDK> created = Node::Create(kOwnNodeName)->AddComponent<PelqoGxSDK>();
        // OnCreate should have made the new component the Instance; a different one means that
        // another component claimed the place.
        if (created != Instance) Log::Error("[Pelqo Sdk] There is a second PelqoGxSDK component: remove it.");
    }
    return true;
}

void PelqoGxSDK::InitWithConfig(const std::optional<PelqoGxInitConfig>& config) {
    if (!BeginInitialization()) return;
    // The receiving node and the flag are already set up by this point, even when there is no
    // configuration to send.
    if (!config) return Log::Error("没有设置sdk初始化参数！");
    Sdk::kGame.Call("initWithConfig", {config->toJson()});
}

void PelqoGxSDK::InitWithAppKey(Text appKey) {
    if (BeginInitialization()) Sdk::kGame.Call("initSDK", {appKey});
}

void PelqoGxSDK::SetUserConsent(bool consent) {
    Sdk::kGame.Call("setUserConsent", {consent});
}

void PelqoGxSDK::SetTagForUnderAgeOfConsent(bool underAge) {
    Sdk::kGame.Call("setTagForUnderAgeOfConsent", {underAge});
}

void PelqoGxSDK::SetDoNotSell(bool doNotSell) {
    Sdk::kGame.Call("setDoNotSell", {doNotSell});
}

void PelqoGxSDK::SetLogEnabled(bool enabled) {
    Sdk::kGame.Call("setDebug", {enabled});
}

void PelqoGxSDK::SetLocalLanguage(Text code) {
    Sdk::kUtils.Call("setLocalLanguage", {code});
}

void PelqoGxSDK::QueryUserAgreementAndPrivacyInfo(AgreementHandler handler) {
    // Stored before the request goes out, so that a quick answer finds its handler.
    s_OnAgreement = std::move(handler);
    Sdk::kUtils.Call("queryUserAgreementHasUpdate", {ObjectName(), Sdk::kAnswerMethod});
}

void PelqoGxSDK::ShowUserPrivateInfoUI(Text appKey, PrivacyDialogHandler handler) {
    s_OnPrivacyDialog = std::move(handler);
    Sdk::kUtils.Call("showUserPrivateInfoUI", {ObjectName(), Sdk::kAnswerMethod, appKey});
}

void PelqoGxSDK::PelqoGxSDKCallBackResult(Text result) {
    Log::Info("[pelqo-games-sdk] PelqoGxSDKCallBackResult-->result:{}\n", Sdk::MaskToken(result));
    // What is not an object at all reads as type 0, which nobody takes.
    const Value answer = Sdk::ParseAnswer(result);
    const std::optional<int> resultType = Sdk::ReadStrictInt(answer["resulType"], 0);
    const std::optional<int> code = Sdk::ReadStrictInt(answer["code"], 0);
    // A type or code that is present but not a proper number leaves no way to tell whose answer
    // this was, so everything still waiting is failed.
    if (!resultType || !code) return GiveUpWaiting();

    const std::string error = answer["error"].ToText();
    Log::Info("[pelqo-games-sdk] flag:{}, resultCode:{}, errorMsg:{}", *resultType, *code, Sdk::MaskToken(error));
    // Settled before the handlers run, so a request that a handler makes in response begins a wait
    // of its own after this answer has been counted.
    s_Awaited.Settle(*resultType, *code);
    // An answer of unknown type might have been the awaited one, so the waits are given up here
    // too.
    if (!Dispatch(*resultType, *code, answer)) GiveUpWaiting();
}

bool PelqoGxSDK::Dispatch(int resultType, int code, const Value& answer) {
    using namespace Sdk;
    // Both decoders see every answer, and each takes its own types.
    const std::string error = answer["error"].ToText();
    // The results are kept in two variables because || between the calls would skip the second
    // decoder whenever the first returned true.
    const bool isAccount = PelqoGxAccountDelegate::Callback(resultType, code, answer);
    const bool isProtection = PelqoGxImpubicProtectDelegate::Callback(resultType, code, error, answer);
    switch (resultType) {
        case PelqoGxSDK_ResulType_Share: Notify(s_OnShare, code == kSuccess, ReadInt(answer["snsType"])); break;
        case PelqoGxSDK_ResulType_GameCenterLoginStatus: Notify(s_OnGameCenter, code == kSuccess); break;
        case PelqoGxSDK_ResulType_iCloudGetValue:
            Notify(s_OnCloudValue, code, answer["saveName"].ToText(), answer["saveValue"].ToText());
            break;
        case PelqoGxSDK_ResulType_UserPrivateInfo:
            Notify(s_OnPrivacyDialog, ReadFlag(answer["accept"]), ReadFlag(answer["isChild"]), ReadInt(answer["age"]));
            break;
        case PelqoGxSDK_ResulType_QueryPrivacyInfo:
            // Without a data object the agreement handler is not called, yet the answer still
            // counts as taken.
            if (const Value& data = answer["data"]; data.IsMap())
                Notify(s_OnAgreement, ReadFlag(data["is_update"]), ReadInt(data["child_age_limit"]),
                       data["url_terms"].ToText(), data["url_privacy"].ToText());
            break;
        default: return isAccount || isProtection;
    }
    return true;
}

void PelqoGxSDK::GiveUpWaiting() {
    for (const Value& failure : s_Awaited.GiveUp()) {
        Log::Warning("[pelqo-games-sdk] An answer could not be read, so the request that waited for {} has failed",
                     failure["resulType"].ToText());
        // Each failure goes the way of a real answer: for Login, type 3001 with code 0 reaches
        // s_OnLogin as Fail. The return value is ignored, so a failure that nobody takes can't
        // lead back into GiveUpWaiting.
        Dispatch(failure["resulType"].AsInt(), failure["code"].AsInt(), failure);
    }
}

}  // namespace torvane
