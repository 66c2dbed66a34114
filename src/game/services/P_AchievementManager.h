#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Reports achievements and leaderboard scores.
// TODO: only the interface so far.
class P_AchievementManager final : public Component {
public:
    static void CollectMemberUnLockAchievement(int /*count*/) {}
    static void UnLockLevelsUnLockAchievement(int /*count*/) {}
    static void OnHeightChangedUnLockAchievement(float /*metres*/) {}
    static void SendCollectMemberLeadboard(int /*count*/) {}
    static void SendUnLockLevelLeadboard(int /*count*/) {}
};

}  // namespace torvane
