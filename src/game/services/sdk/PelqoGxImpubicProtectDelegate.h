#pragma once

#include <functional>

#include "engine/base/Value.h"

namespace torvane {

enum class Indentify { Disabled, PlayerInfo, RealName, Channel };
enum class VerifiedStatus { StopGame, ResumeGame, ForeignIP };

/// Decodes the answers of the SDK's older play-time protection. The game uses PelqoGxAntiAddiction, and fills none of
/// these slots.
struct PelqoGxImpubicProtectDelegate {
    using Text = const std::string&;

    /// Ignores the result types that are not its own, and says whether this was one.
    static bool Callback(int resultType, int code, Text error, const Value& answer);

    static inline std::function<void(int code, Indentify, VerifiedStatus, int age)> s_OnIdentifyUser;
    static inline std::function<void(int played, int remaining)> s_OnTimeConsumed;
    static inline std::function<void(int code, Text error, int played)> s_OnTimeOver;
    static inline std::function<void(int code, Text error, int remaining)> s_OnRemainingTime;
    static inline std::function<void(const Value::Map& configuration)> s_OnConfiguration;
    static inline std::function<void(int code, Text error)> s_OnSystemCreated;
    static inline std::function<void(Text title, Text content)> s_OnRemainingTimeTip;
};

}  // namespace torvane
