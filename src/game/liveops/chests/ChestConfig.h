#pragma once

#include "engine/scene/Type.h"
#include "game/core/ItemType.h"

namespace torvane {

/// The chests that code asks for. The number, as text, is the row's id.
enum class ChestType { None = 0, SecretBox = 10001, BlueBox, GoldenBox, DailyBox };
ENUM_NAMES(ChestType, None, SecretBox, BlueBox, GoldenBox, DailyBox)

enum class ChestRewardType { Default, Coin, Gadgets, Skin, Helicopter };
ENUM_NAMES(ChestRewardType, Default, Coin, Gadgets, Skin, Helicopter)

/// An amount of one item, and its weight in a draw.
struct ChestRewardConfig {
    static void Describe(Type<ChestRewardConfig>& type);
    /// Reads "900001_2".
    static std::optional<ChestRewardConfig> CreateFromRaw(std::string_view raw);

    std::string m_id;
    ItemType m_type = ItemType::Unknown;
    int m_amount = 0;
    int weight = 1;
};

/// One chest and what can come out of it.
struct ChestConfigItem {
    static void Describe(Type<ChestConfigItem>& type);

    const ChestRewardConfig* FindReward(std::string_view itemId) const;
    /// A copy of one record for each draw, so the caller may merge or double them. Empty if nothing can be drawn.
    std::vector<ChestRewardConfig> LuckyDraw(int count) const;
    void InitDrawPool() const;
    /// An index into m_items, or -1.
    int DrawOnce() const;

    std::string m_id;
    std::string m_itemsRaw;
    std::string m_nameKey;
    std::vector<ChestRewardConfig> m_items;

private:
    mutable std::vector<int> m_drawPool;  // running sums of the weights
};

/// The table of chests.
struct ChestConfig {
    static void Describe(Type<ChestConfig>& type);
    const ChestConfigItem* FindRewardConfigById(std::string_view id) const;

    std::vector<ChestConfigItem> rewards;
};

}  // namespace torvane
