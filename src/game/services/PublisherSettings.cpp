/*
 * Loads the publisher's settings once and hands the same object to every caller. The two Describe
 * methods tie the keys of the file to the fields, with the games service ids as a nested block.
 * The content rule goes through the same Get as the game does, so both see one result.
 */
#include "game/services/PublisherSettings.h"

#include "engine/scene/ContentRules.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

// Reading the file is what checks it.
const ContentRules kRules({}, [] { PublisherSettings::Get(); });

}  // namespace

// Every member is a string, so a key paired with the wrong member would still compile and would
// send another achievement's id. Key and member must be kept the same on each line.
void GamesServiceIds::Describe(Type<GamesServiceIds>& type) {
    using Ids = GamesServiceIds;
    type.Required("SaveTheVictims10", &Ids::SaveTheVictims10);
    type.Required("SaveTheVictims20", &Ids::SaveTheVictims20);
    type.Required("SaveTheVictims40", &Ids::SaveTheVictims40);
    type.Required("CollectLostItem10", &Ids::CollectLostItem10);
    type.Required("CollectLostItem20", &Ids::CollectLostItem20);
    type.Required("CollectLostItem40", &Ids::CollectLostItem40);
    type.Required("UnlockLevels10", &Ids::UnlockLevels10);
    type.Required("UnlockLevels20", &Ids::UnlockLevels20);
    type.Required("UnlockLevels30", &Ids::UnlockLevels30);
    type.Required("Peak2_EndlessMeter200", &Ids::Peak2_EndlessMeter200);
    type.Required("Peak2_EndlessMeter500", &Ids::Peak2_EndlessMeter500);
    type.Required("Peak2_EndlessMeter1000", &Ids::Peak2_EndlessMeter1000);
    type.Required("Peak3_EndlessMeter200", &Ids::Peak3_EndlessMeter200);
    type.Required("Peak3_EndlessMeter500", &Ids::Peak3_EndlessMeter500);
    type.Required("Peak3_EndlessMeter1000", &Ids::Peak3_EndlessMeter1000);
    type.Required("Peak4_EndlessMeter200", &Ids::Peak4_EndlessMeter200);
    type.Required("Peak4_EndlessMeter500", &Ids::Peak4_EndlessMeter500);
    type.Required("Peak4_EndlessMeter1000", &Ids::Peak4_EndlessMeter1000);
    type.Required("Peak5_EndlessMeter500", &Ids::Peak5_EndlessMeter500);
    type.Required("Peak5_EndlessMeter1000", &Ids::Peak5_EndlessMeter1000);
    type.Required("LevelsCompleted", &Ids::LevelsCompleted);
    type.Required("SurvivorsSaved", &Ids::SurvivorsSaved);
}

void PublisherSettings::Describe(Type<PublisherSettings>& type) {
    type.Required("Pelqo_APP_KEY", &PublisherSettings::Pelqo_APP_KEY);
    // Unlike its neighbours, this one is not registered as required.
    type.Field("Pelqo_regionCode", &PublisherSettings::Pelqo_regionCode);
    type.Required("ShareUrl", &PublisherSettings::ShareUrl);
    type.Required("onlineConfigUrl", &PublisherSettings::onlineConfigUrl);
    type.Required("applicationId", &PublisherSettings::applicationId);
    type.Required("storePage", &PublisherSettings::storePage);
    type.Required("chineseTitle", &PublisherSettings::chineseTitle);
    // The nested block is read by way of GamesServiceIds::Describe.
    type.Required("gamesService", &PublisherSettings::gamesService);
}

// The local static is filled on the first call, and the language makes that happen once even if
// threads race for it. Later calls return the same reference, so a change to the file shows only
// after a restart.
const PublisherSettings& PublisherSettings::Get() {
    static const PublisherSettings settings = [] {
        const auto loaded = Resources::Load<PublisherSettings>("Publisher");
        // The settings are copied out of the loaded resource, so the reference handed out does not
        // depend on it. A failed load is kept as well and not tried again.
        return loaded ? *loaded : PublisherSettings{};
    }();
    return settings;
}

}  // namespace torvane
