// What every bridge to the publisher's native SDK has in common: whom it calls, and how it reads an answer.
//
// The SDK is there whenever the native bridge has a host, whichever platform's rules the game plays by. Without one,
// calls do nothing and give false, zero or the empty text, and no answer ever comes.
#pragma once

#include <functional>

#include "engine/base/Value.h"

namespace torvane::Sdk {

/// One of the SDK's classes, whose methods are all static.
struct NativeClass {
    Value Call(std::string method, Value::List arguments = {}) const;

    const char* name;
};

inline constexpr NativeClass kGame{"PelqoGameSDK"};
inline constexpr NativeClass kUtils{"PelqoGameUtils"};
inline constexpr NativeClass kUserCenter{"PelqoUserCenter"};
inline constexpr NativeClass kShare{"PelqoShare"};
inline constexpr NativeClass kAnalytics{"PelqoAnalytics"};
inline constexpr NativeClass kAdverts{"PelqoAdvert"};
inline constexpr NativeClass kPlayTime{"PelqoAntiAddiction"};
inline constexpr NativeClass kPush{"PelqoPushNotification"};
inline constexpr NativeClass kPushPlugin{"PelqoPushPlugin"};

/// The operation at which a bridge's node takes its answers.
inline constexpr char kAnswerMethod[] = "PelqoGxSDKCallBackResult";
/// Stands for the app's current activity among a call's arguments.
inline constexpr char kCurrentActivity[] = "currentActivity";

/// Null, and a warning in the log, unless the text is a JSON object.
Value ParseAnswer(std::string_view text);

// The SDK may write a number or a flag as a text, so each value is read through its text form.

/// Zero for a value that is missing or no integer.
int ReadInt(const Value& value);
/// The fallback for a missing value, but nothing for one that is no integer.
std::optional<int> ReadStrictInt(const Value& value, int whenMissing);
/// False for a value that is no flag.
bool ReadFlag(const Value& value, bool whenMissing = false);

/// The text with the user's token starred out, for the log. It need not be whole or well formed.
std::string MaskToken(std::string text);

/// Calls the handler in a slot, if there is one. The handler may refill its own slot.
template <class Handler, class... Args>
void Notify(Handler handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace torvane::Sdk
