/*
 * Asks a host for the time and keeps the last answer in m_lastTimeInSeconds. Init reports success
 * without waiting for the reply, so the time may still be unset after it. With an empty host no
 * request is made.
 */
#include "game/services/NetworkManager.h"

#include "engine/platform/Http.h"

namespace torvane {
namespace {

constexpr float kNoTimeLimit = 0;

std::string_view TrimBraces(std::string_view text) {
    while (text.starts_with('}')) text.remove_prefix(1);
    while (text.ends_with('}')) text.remove_suffix(1);
    return text;
}

}  // namespace

REGISTER_COMPONENT(NetworkManager);

void NetworkManager::Describe(Type<NetworkManager>& type) {
    type.Field("m_Host", &NetworkManager::m_Host);
    type.State("m_lastTimeInSeconds", &NetworkManager::m_lastTimeInSeconds);
    type.Operation("GetTime", &NetworkManager::GetTime);
}

bool NetworkManager::Init() {
    GetTime();
    return true;
}

void NetworkManager::GetTime() {
    if (!m_Host.empty()) StartSequence(CR_FetchTime());
}

Sequence NetworkManager::CR_FetchTime() {
    const HttpResponse response = co_await HttpGet("http://" + m_Host + "/sgs/getUnixTime", kNoTimeLimit);
    if (!response.IsOk())
        Log::Error("NetworkManager get time error: {}",
                   response.IsNetworkError() ? response.error : fmt::format("HTTP {}", response.status));
    m_lastTimeInSeconds = ParseTime(response.body).value_or(m_lastTimeInSeconds);
    Log::Info("{}", response.body);
}

std::optional<int64_t> NetworkManager::ParseTime(std::string_view reply) {
    // For {"code":0,"server_time":1234} the second chunk matches, and its value "1234}" loses the
    // brace and gives 1234.
    for (const std::string& chunk : Split(reply, ',')) {
        const std::vector<std::string> parts = Split(chunk, ':');
        if (parts.size() >= 2 && Contains(parts[0], "server_time")) return ParseInt64(TrimBraces(Trim(parts[1])));
    }
    // Zero stands for a reply without the key. A key whose number can't be read gives no value
    // instead, and the caller then keeps its old time.
    return 0;
}

}  // namespace torvane
