#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Reports achievements and leaderboard scores, under the ids in PublisherSettings. It remembers none of them: each
/// call asks again for every threshold that has been reached, which makes up for any report that was lost.
class P_AchievementManager final : public Component {
public:
    static void Describe(Type<P_AchievementManager>& type);

    static inline Ref<P_AchievementManager> instance;

    static void CollectMemberUnLockAchievement(int count);
    static void UnLockLevelsUnLockAchievement(int count);
    /// Lost items earn nothing.
    static void CollectGoodsUnLockAchievement(int /*count*/) {}
    /// Only in an endless level, and only every few seconds.
    static void OnHeightChangedUnLockAchievement(float metres);
    static void UnLockAchievementByID(const std::string& id);

    static void SendCollectMemberLeadboard(int count);
    static void SendUnLockLevelLeadboard(int count);

    static void ShowAchievement();
    static void ShowLeadboard();

private:
    void OnCreate() override;

    float m_MinTimeToAllowNewRequest = 5;  // seconds
    float m_TimeLastRequestFinished = 0;
};

}  // namespace torvane
