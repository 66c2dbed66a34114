// The platform's own player, friends and leaderboards, which lie behind the native bridge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torvane::Social {

struct Score {
    std::string userId;
    std::string formattedValue;
    std::string date;
};

struct Profile {
    std::string name;
    std::string id;
    bool isFriend = false;
};

bool IsAuthenticated();
std::string UserName();
[[nodiscard]] bool ReportScore(const std::string& leaderboardId, int64_t score);
std::vector<Score> LoadScores(const std::string& leaderboardId);
/// Nothing if they could not be had.
std::optional<std::vector<Profile>> LoadFriends();

}  // namespace torvane::Social
