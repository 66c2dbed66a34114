/*
 * Holds the settings for starting the SDK, which the caller fills in and toJson turns into the
 * text that is sent.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace torvane {

// Sent as a number, so the order of the values matters.
enum class GameType { OFFLINE, ONLINE };

/// What the SDK is started with.
struct PelqoGxInitConfig {
    using Texts = std::optional<std::vector<std::string>>;

    std::string toJson() const;

    std::string appKey;
    std::string regionCode;
    GameType gameType = GameType::OFFLINE;
    Texts gaCustomDimensions01;
    Texts gaCustomDimensions02;
    Texts gaCustomDimensions03;
    Texts gaResourceCurrencies;
    Texts gaResourceItemTypes;
    std::optional<std::string> appsflyerCustomUserId;
};

}  // namespace torvane
