// The platform's analytics service, which lies behind the native bridge.
#pragma once

#include "engine/platform/NativeBridge.h"

namespace torvane::Analytics {

enum class Result {
    Ok,
    NotInitialized,
    Disabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform
};

inline Result CustomEvent(const std::string& name, const Value::Map& data) {
    const Value answer = NativeBridge::CallStatic("Analytics", "sendEvent", {name, data});
    return answer.IsInt() ? static_cast<Result>(answer.AsInt()) : Result::UnsupportedPlatform;
}

}  // namespace torvane::Analytics
