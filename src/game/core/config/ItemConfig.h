#pragma once

#include "engine/scene/Type.h"
#include "game/core/ItemType.h"

namespace torvane {

/// What coins, gadgets, skins and helicopters have in common.
struct ItemConfigBase {
    static void Describe(Type<ItemConfigBase>& type);

    std::string id;
    std::string name;
    std::string descKey;
    std::string nameKey;
    ItemType type = ItemType::Unknown;
    /// Owned from the start. The shop also sets it at run time, for whatever the player has come to own.
    bool autoUnlock = false;
    int price = 0;  // coins
    std::string product_id;
};

/// The table of everything that can be granted, which tells an id's kind.
struct ItemConfig {
    static void Describe(Type<ItemConfig>& type);

    const ItemConfigBase* GetItem(std::string_view itemId) const;
    ItemType GetItemType(std::string_view itemId) const;

    std::vector<ItemConfigBase> items;
};

/// An item's id and how many of it, written "900001_2".
struct ItemAmount {
    /// Nothing without a '_'. An amount that is no number is 0.
    static std::optional<ItemAmount> Parse(std::string_view text);

    std::string id;
    int amount = 0;
};

}  // namespace torvane
