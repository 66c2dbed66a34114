/*
 * Describes the tutorial table's fields and looks its rows up by id or by the feature they hold
 * shut. The lookups hand back pointers rather than copies, so a result should not be kept across a
 * change to the table.
 */
#include "game/tutorial/TutorialConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void TutorialConfigItem::Describe(Type<TutorialConfigItem>& type) {
    type.Required("id", &TutorialConfigItem::id);
    type.Required("name", &TutorialConfigItem::name);
    type.Field("levelId", &TutorialConfigItem::levelId).Names("level");
    type.Field("preTutorial", &TutorialConfigItem::preTutorial).Names("tutorial");
    type.Field("dialogs", &TutorialConfigItem::dialogs).Names("dialog");
    type.Field("features", &TutorialConfigItem::features);
}

void TutorialConfig::Describe(Type<TutorialConfig>& type) {
    type.Field("tutorials", &TutorialConfig::tutorials);
}

const TutorialConfigItem* TutorialConfig::FindTutorialById(std::string_view id) const {
    return FindRow(tutorials, &TutorialConfigItem::id, id);
}

const TutorialConfigItem* TutorialConfig::FindTutorialByFeature(TutorialUnlockFeature feature) const {
    for (const TutorialConfigItem& step : tutorials) {
        // If several rows list the feature, the first in table order wins. Null means that no row
        // holds it shut.
        if (std::ranges::count(step.features, feature) > 0) return &step;
    }
    return nullptr;
}

}  // namespace torvane
