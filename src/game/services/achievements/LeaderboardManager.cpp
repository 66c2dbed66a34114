/*
 * Reacts to a beaten endless height by reporting it, loading the board and listing the player's
 * friends, with the outcome written to the log. The calls to Social hand back their results
 * directly, so the steps run one after another inside the handler. The board's id is chosen in
 * OnCreate, before OnStart subscribes to the event that needs it.
 */
#include "game/services/achievements/LeaderboardManager.h"

#include "engine/platform/Social.h"
#include "game/core/P_GameManager.h"
#include "game/endless/EndlessModeManager.h"

namespace torvane {

REGISTER_COMPONENT(LeaderboardManager);

void LeaderboardManager::Describe(Type<LeaderboardManager>& type) {
    type.Field("m_LeaderBoardIdIOS", &LeaderboardManager::m_LeaderBoardIdIOS);
    type.Required("m_LeaderBoardIdAndroid", &LeaderboardManager::m_LeaderBoardIdAndroid);
}

void LeaderboardManager::OnCreate() {
    if (instance) return Destroy(GetNode());
    instance = this;
    Log::Info("SOCIAL: Running on android, so initialising google play games platform...");
    // Reporting and loading both read m_LeaderBoardId, so it has to be set before either runs.
    m_LeaderBoardId = m_LeaderBoardIdAndroid;
}

void LeaderboardManager::OnStart() {
    P_GameManager::OnGameDataInitialised.Subscribe(this, &LeaderboardManager::HandleEventGameDataInitialised);
    EndlessModeManager::OnFinishedLevelBeatingPreviousBestHeight.Subscribe(
        this, &LeaderboardManager::HandleEventBeatPreviousBestHeight);
}

// The score is reported first, so that the board loaded next can already contain it.
void LeaderboardManager::HandleEventBeatPreviousBestHeight(int height) {
    ReportNewScore(height);
    PopulateInternalLeaderboard();
    GetFriendList();
}

bool LeaderboardManager::GetLoggedInStatus() {
    return Social::IsAuthenticated();
}

// Returns false after logging, so callers can simply stop. Reporting a score and loading friends
// do not ask here: they go by the result of their own Social call.
bool LeaderboardManager::RequireLogin() {
    if (GetLoggedInStatus()) return true;
    Log::Warning("SOCIAL: Local user not authenticated. Cannot populate leaderboard. Username: {}", Social::UserName());
    return false;
}

void LeaderboardManager::ReportNewScore(int64_t score) const {
    Log::Info("SOCIAL: Reporting score {} on leaderboard {}", score, m_LeaderBoardId);
    if (!Social::ReportScore(m_LeaderBoardId, score)) return Log::Warning("SOCIAL: Failed to report score");
    Log::Info("SOCIAL: Reported score successfully");
}

void LeaderboardManager::PopulateInternalLeaderboard() const {
    if (!RequireLogin()) return;
    const std::vector<Social::Score> scores = Social::LoadScores(m_LeaderBoardId);
    // The list carries no separate sign of failure, so an empty board and a failed load end the
    // same way here.
    if (scores.empty()) return Log::Warning("SOCIAL: Could not load any scores, length of scorelist was zero.");

    Log::Info("SOCIAL: Got {} scores", scores.size());
    // Gathered into one string so that the board appears as a single log entry.
    std::string board = "Leaderboard:\n";
    for (const Social::Score& score : scores)
        board += fmt::format("\t{} {} {}\n", score.userId, score.formattedValue, score.date);
    Log::Info("SOCIAL: {}", board);
}

void LeaderboardManager::GetFriendList() {
    const std::optional<std::vector<Social::Profile>> friends = Social::LoadFriends();
    // No value means that the load failed. An empty list is a success, and logs 0 friends.
    if (!friends) return Log::Warning("SOCIAL: Loading friends failed");
    Log::Info("SOCIAL: Loaded {} friends. Now listing them...", friends->size());
    for (const Social::Profile& user : *friends)
        Log::Info("SOCIAL: Friend name: {}, id: {}, isFriend state: {}", user.name, user.id, BoolToText(user.isFriend));
}

void LeaderboardManager::ShowExternalLeaderboard() {
    if (RequireLogin()) Log::Info("SOCIAL: Showing leaderboard UI");
}

}  // namespace torvane
