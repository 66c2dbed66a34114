/*
 * Turns the tip ids listed in a level's row into pointers to the tips themselves. The level comes
 * from the global level table and the tips from this one, so the pointers last only as long as the
 * tips vector stays unchanged.
 */
#include "game/core/config/TipsConfig.h"

#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/Rows.h"

namespace torvane {

void TipsConfigItem::Describe(Type<TipsConfigItem>& type) {
    type.Required("id", &TipsConfigItem::id);
    type.Required("key", &TipsConfigItem::key).Names("term");
    type.Field("picture", &TipsConfigItem::picture);
}

void TipsConfig::Describe(Type<TipsConfig>& type) {
    type.Field("tips", &TipsConfig::tips);
}

const TipsConfigItem* TipsConfig::FindTipsById(std::string_view id) const {
    return FindRow(tips, &TipsConfigItem::id, id);
}

std::vector<const TipsConfigItem*> TipsConfig::GetLevelTips(std::string_view levelId) const {
    const LevelConfigItem* level = Global::LevelConfig().GetLevelById(levelId);
    if (!level) return {};

    std::vector<const TipsConfigItem*> found;
    for (const std::string& id : level->tipids) {
        if (const TipsConfigItem* tip = FindTipsById(id)) {
            found.push_back(tip);
        } else {
            // An unknown id is logged and left out, so the result may be shorter than tipids:
            // three ids with one missing give two tips.
            Log::Info("Tips id: {} Missing", id);
        }
    }
    return found;
}

}  // namespace torvane
