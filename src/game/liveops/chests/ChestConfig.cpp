/*
 * Describes the chest table to the type system, finds rows in it and draws weighted random rewards
 * from a chest. The first draw turns the items' weights into running sums, and each draw then
 * looks up a random number among those sums. Drawn items stay in the chest, so one call can return
 * the same item several times.
 */
#include "game/liveops/chests/ChestConfig.h"

#include "engine/base/Random.h"
#include "game/core/Global.h"
#include "game/core/config/ItemConfig.h"
#include "game/core/config/Rows.h"

namespace torvane {

void ChestRewardConfig::Describe(Type<ChestRewardConfig>& type) {
    type.Required("m_id", &ChestRewardConfig::m_id).Names("item");
    type.Required("m_type", &ChestRewardConfig::m_type);
    type.Required("m_amount", &ChestRewardConfig::m_amount);
    type.Field("weight", &ChestRewardConfig::weight);
}

// Text that does not parse is logged and gives no record. A parsed one gets its type from the id
// and keeps the default weight of 1.
std::optional<ChestRewardConfig> ChestRewardConfig::CreateFromRaw(std::string_view raw) {
    if (const std::optional<ItemAmount> item = ItemAmount::Parse(raw))
        return ChestRewardConfig{item->id, Global::GetItemType(item->id), item->amount};

    if (raw.empty()) {
        Log::Info("<color=red>ChestReward is NULL...</color>");
    } else {
        Log::Info("<color=red>ChestReward is wrong format: {0}</color>", raw);
    }
    return std::nullopt;
}

void ChestConfigItem::Describe(Type<ChestConfigItem>& type) {
    type.Required("m_id", &ChestConfigItem::m_id);
    type.Field("m_itemsRaw", &ChestConfigItem::m_itemsRaw);
    type.Field("m_nameKey", &ChestConfigItem::m_nameKey).Names("term");
    type.Field("m_items", &ChestConfigItem::m_items);
}

const ChestRewardConfig* ChestConfigItem::FindReward(std::string_view itemId) const {
    return FindRow(m_items, &ChestRewardConfig::m_id, itemId);
}

// A count of zero or less gives an empty list. The sums are kept between calls, so a change to
// m_items or a weight needs InitDrawPool again.
std::vector<ChestRewardConfig> ChestConfigItem::LuckyDraw(int count) const {
    if (m_drawPool.empty()) InitDrawPool();

    std::vector<ChestRewardConfig> drawn;
    for (; count > 0; --count) {
        if (const int index = DrawOnce(); index >= 0) {
            drawn.push_back(m_items[index]);
        } else {
            Log::Error("----- Draw box fail: {}  idx: {}", count, index);
        }
    }
    return drawn;
}

void ChestConfigItem::InitDrawPool() const {
    Log::Info(">>> m_items.Count: {}", m_items.size());
    m_drawPool.clear();
    int sum = 0;
    // Weights 1, 3 and 2 become the sums 1, 4 and 6.
    for (const ChestRewardConfig& item : m_items) m_drawPool.push_back(sum += item.weight);
}

int ChestConfigItem::DrawOnce() const {
    if (m_drawPool.empty()) {
        Log::Error("--- Draw pool was not initiallized...");
        return -1;
    }
    // Finds the first sum above the roll: with sums 1, 4 and 6, a roll of 3 gives index 1. An item
    // of weight 0 repeats the sum before it and is never picked.
    const auto hit = std::ranges::upper_bound(m_drawPool, Random().Range(0, m_drawPool.back()));
    return hit == m_drawPool.end() ? -1 : static_cast<int>(hit - m_drawPool.begin());
}

void ChestConfig::Describe(Type<ChestConfig>& type) {
    type.Field("rewards", &ChestConfig::rewards);
}

const ChestConfigItem* ChestConfig::FindRewardConfigById(std::string_view id) const {
    return FindRow(rewards, &ChestConfigItem::m_id, id);
}

}  // namespace torvane
