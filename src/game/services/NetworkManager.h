#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Fetches the time from the publisher's server. Without a host it asks nobody.
class NetworkManager final : public Component {
public:
    static void Describe(Type<NetworkManager>& type);

    bool Init();
    void GetTime();
    /// Reads "server_time" from a flat JSON object: zero if it is not there, and nothing if it is no integer.
    static std::optional<int64_t> ParseTime(std::string_view reply);

    /// Since 1970.
    int64_t m_lastTimeInSeconds = 0;

private:
    void OnCreate() override { GetTime(); }
    Sequence CR_FetchTime();

    std::string m_Host;
};

}  // namespace torvane
