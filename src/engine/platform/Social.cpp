/*
 * Turns typed questions into calls on the bridge's "Social" class and the host's answers into
 * plain values. The host answers before a call returns, so a slow one holds up the caller.
 */
#include "engine/platform/Social.h"

#include "engine/platform/NativeBridge.h"

namespace torvane::Social {
namespace {

Value Call(std::string method, Value::List arguments = {}) {
    return NativeBridge::CallStatic("Social", std::move(method), std::move(arguments));
}

}  // namespace

bool IsAuthenticated() {
    return Call("isAuthenticated").AsBool();
}

std::string UserName() {
    return Call("userName").AsText();
}

bool ReportScore(const std::string& leaderboardId, int64_t score) {
    return Call("reportScore", {leaderboardId, score}).AsBool();
}

std::vector<Score> LoadScores(const std::string& leaderboardId) {
    // The answer must stay in a variable while the loop walks over its list.
    const Value answer = Call("loadScores", {leaderboardId});
    std::vector<Score> scores;
    for (const Value& score : answer.AsList())
        scores.push_back({score["user"].ToText(), score["score"].ToText(), score["date"].ToText()});
    return scores;
}

std::optional<std::vector<Profile>> LoadFriends() {
    const Value answer = Call("loadFriends");
    // Anything but a list, such as the null that comes without a host, means failure. An empty
    // list is a real answer: a player with no friends.
    if (!answer.IsList()) return std::nullopt;
    std::vector<Profile> friends;
    for (const Value& user : answer.AsList())
        friends.push_back({user["name"].ToText(), user["id"].ToText(), user["isFriend"].AsBool()});
    return friends;
}

}  // namespace torvane::Social
