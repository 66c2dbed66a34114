/*
 * Forwards requests to static methods of the SDK's native classes and turns the results into plain
 * values. Simple questions are answered by the call itself, while a share or a dialog is given the
 * names of a node and a method at which to answer later. The exit dialog's later answer is read by
 * IsExitConfirmed.
 */
#include "game/services/sdk/PelqoGxUtils.h"

#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/services/sdk/PelqoGxSDK.h"
#include "game/services/sdk/SdkProtocol.h"
#include "game/services/share/PelqoGxShareInfo.h"

namespace torvane::PelqoGxUtils {

using Sdk::kUtils;

std::string getDeviceId() {
    return kUtils.Call("getDeviceId").AsText();
}

std::string getTalkingDataDeviceId() {
    return kUtils.Call("getTalkingDataDeviceId").AsText();
}

std::string getVersionName() {
    return kUtils.Call("getVersion").AsText();
}

std::string getPolicyLink() {
    return kUtils.Call("getPolicyLink").AsText();
}

std::string getTermsLink() {
    return kUtils.Call("getTermsLink").AsText();
}

std::string StringParams(Text key, Text defaultValue) {
    const Value value = Sdk::kAnalytics.Call("getStringParams", {key, defaultValue});
    // The SDK gets the default too, but a result that is no text, such as null, still has to fall
    // back here.
    return value.IsText() ? value.AsText() : defaultValue;
}

void openWebPage(Text url) {
    // This is the text "null", not a null value.
    constexpr char kNoOptions[] = "null";
    kUtils.Call("openWebPage", {url, kNoOptions});
}

void openReviewPage(Text url) {
    kUtils.Call("openReviewPage", {url});
}

bool SwitchMoreGame() {
    return kUtils.Call("hasMoreGame").AsBool();
}

void ShowMoreGame() {
    kUtils.Call("moreGame");
}

void Share(const PelqoGxShareInfo& share) {
    Sdk::kShare.Call("share", {PelqoGxSDK::ObjectName(), Sdk::kAnswerMethod, share.toJson()});
}

void ShowAlert(Text title, Text message, Text positive, Text negative, Text neutral, Ref<Component> receiver,
               Text operation) {
    // An alert without a receiver still opens, with an empty node name.
    const std::string nodeName = receiver ? receiver->GetNode().Name() : "";
    kUtils.Call("showAlert", {title, message, positive, negative, neutral, nodeName, operation});
}

void exit(Ref<Component> receiver, Text operation) {
    if (receiver && !operation.empty()) kUtils.Call("exit", {receiver->GetNode().Name(), operation});
}

bool IsExitConfirmed(std::string_view answer) {
    // ReadInt lets the code arrive as a number or as its text.
    return Sdk::ReadInt(Sdk::ParseAnswer(answer)["code"]) == P_PelqoSDKManager::K_RESULT_CODE_SUCCESS;
}

}  // namespace torvane::PelqoGxUtils
