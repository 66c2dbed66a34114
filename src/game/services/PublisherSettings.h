#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// What the platform's games service calls each achievement and leaderboard.
struct GamesServiceIds {
    static void Describe(Type<GamesServiceIds>& type);

    std::string SaveTheVictims10, SaveTheVictims20, SaveTheVictims40;
    std::string CollectLostItem10, CollectLostItem20, CollectLostItem40;
    std::string UnlockLevels10, UnlockLevels20, UnlockLevels30;
    std::string Peak2_EndlessMeter200, Peak2_EndlessMeter500, Peak2_EndlessMeter1000;
    std::string Peak3_EndlessMeter200, Peak3_EndlessMeter500, Peak3_EndlessMeter1000;
    std::string Peak4_EndlessMeter200, Peak4_EndlessMeter500, Peak4_EndlessMeter1000;
    std::string Peak5_EndlessMeter500, Peak5_EndlessMeter1000;

    std::string LevelsCompleted, SurvivorsSaved;
};

/// The keys, addresses and identifiers that tie this build to its publisher: settings/Publisher.yaml.
struct PublisherSettings {
    static constexpr std::string_view kResourceKind = "settings";
    static void Describe(Type<PublisherSettings>& type);

    /// All empty if the file is missing.
    static const PublisherSettings& Get();

    std::string Pelqo_APP_KEY;
    std::string Pelqo_regionCode;
    std::string ShareUrl;
    /// Asked first whenever the game checks whether this device is a developer's.
    std::string onlineConfigUrl;
    std::string applicationId;
    std::string storePage;     // {0} stands for the application id
    std::string chineseTitle;  // printed beside a share's QR code
    GamesServiceIds gamesService;
};

}  // namespace torvane
