// The calls into the platform's games service, by way of the SDK's account.
#pragma once

#include "game/services/sdk/PelqoGxAccount.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {

namespace PelqoGxAchievement {

inline void achievementsOpen() {
    Sdk::kUserCenter.Call("achievementsOpen");
}
inline void achievementsUnlock(const std::string& achievementId) {
    Sdk::kUserCenter.Call("achievementsUnlock", {achievementId});
}

}  // namespace PelqoGxAchievement

namespace PelqoGxLeaderboard {

using PelqoGxAccountForAndroid::leaderboardsOpen;
using PelqoGxAccountForAndroid::updateScore;

/// The SDK does not tell.
inline int64_t highScoreForLeaderboard(const std::string& /*leaderboardId*/) {
    return 0;
}

}  // namespace PelqoGxLeaderboard
}  // namespace torvane
