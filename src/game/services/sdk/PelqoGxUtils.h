// The SDK's utilities and native dialogs.
//
// A dialog answers later, by calling the named operation, which takes a text, on the node of the given component.
// It finds that node by its name.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace torvane {

class Component;
struct PelqoGxShareInfo;

namespace PelqoGxCallback {
using onResult = std::function<void(const std::string& result)>;
}

namespace PelqoGxUtils {

using Text = const std::string&;

/// What an alert answers for its positive button.
inline constexpr std::string_view kPositiveButton = "1";

std::string getDeviceId();
std::string getTalkingDataDeviceId();
std::string getVersionName();
std::string getPolicyLink();
std::string getTermsLink();
/// An online parameter.
std::string StringParams(Text key, Text defaultValue);
inline bool IsChineseMainland() {
    return true;
}

void openWebPage(Text url);
void openReviewPage(Text url);
/// Whether there is a more-games page to show.
bool SwitchMoreGame();
void ShowMoreGame();
/// The result comes to PelqoGxSDK's share handler.
void Share(const PelqoGxShareInfo& share);

/// A button without a text is left out.
void ShowAlert(Text title, Text message, Text positive, Text negative = {}, Text neutral = {},
               Ref<Component> receiver = {}, Text operation = {});
/// Asks whether to quit. Without both a receiver and an operation, nothing opens.
void exit(Ref<Component> receiver, Text operation);
/// Reads the exit dialog's answer.
bool IsExitConfirmed(std::string_view answer);

}  // namespace PelqoGxUtils
}  // namespace torvane
