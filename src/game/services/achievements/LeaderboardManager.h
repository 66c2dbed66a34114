#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Reports a new best endless height to the platform's own leaderboard, and logs how the board stands.
class LeaderboardManager final : public Component {
public:
    static void Describe(Type<LeaderboardManager>& type);

    void ReportNewScore(int64_t score) const;
    void PopulateInternalLeaderboard() const;
    static void GetFriendList();
    static bool GetLoggedInStatus();
    /// There is no such screen, so this only logs.
    static void ShowExternalLeaderboard();
    /// The publisher's account does the logging in.
    static void Login() {}
    static void HandleEventShowLeaderboard() { ShowExternalLeaderboard(); }
    void HandleEventBeatPreviousBestHeight(int height);

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleEventGameDataInitialised() {}
    static bool RequireLogin();

    static inline Ref<LeaderboardManager> instance;

    std::string m_LeaderBoardIdIOS = "EndlessHeightClimbed";
    std::string m_LeaderBoardIdAndroid;
    std::string m_LeaderBoardId;
};

}  // namespace torvane
