/*
 * Looks a chest up by id and passes the draw on to it.
 */
#include "game/liveops/chests/ChestRewardManager.h"

#include "game/core/Global.h"
#include "game/core/util/Util.h"

namespace torvane {

ChestRewardManager::Rewards ChestRewardManager::GetChestReward(std::string_view chestId, int count) {
    const ChestConfigItem* chest = Global::GetChestRewardsById(chestId);
    return chest ? chest->LuckyDraw(count) : Rewards();
}

ChestRewardManager::Rewards ChestRewardManager::GetChestRewardRange(std::string_view chestId, int min, int max) {
    // The upper bound of Util::Random is left out, so 2 and 3 become Random(2, 4). Unless min is
    // below max, min is used.
    return GetChestReward(chestId, min < max ? Util::Random(min, max + 1) : min);
}

}  // namespace torvane
