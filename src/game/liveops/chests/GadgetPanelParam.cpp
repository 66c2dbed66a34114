/*
 * Boils a list of drawn rewards down to one coin total and one entry for each gadget id.
 */
#include "game/liveops/chests/GadgetPanelParam.h"

namespace torvane {

GadgetPanelParam GadgetPanelParam::FromRewards(GadgetPanelType type, std::span<const ChestRewardConfig> rewards) {
    GadgetPanelParam chest{.type = type};
    for (const ChestRewardConfig& reward : rewards) {
        if (reward.m_type == ItemType::Coin) chest.coinCount += reward.m_amount;
        if (reward.m_type != ItemType::Gadget) continue;

        const auto entry = std::ranges::find(chest.gadgetList, reward.m_id, &ChestRewardConfig::m_id);
        if (entry == chest.gadgetList.end()) {
            chest.gadgetList.push_back(reward);
        } else {
            // Two draws of one gadget with amounts 1 and 2 end as a single entry of 3, in the
            // place of the first.
            entry->m_amount += reward.m_amount;
        }
    }
    return chest;
}

}  // namespace torvane
