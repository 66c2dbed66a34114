#pragma once

#include "engine/scene/Type.h"
#include "game/core/ItemType.h"

namespace torvane {

class Texture;

/// One line of what a bundle grants.
struct ShopBundleContentItem {
    static constexpr std::string_view K_ITEM_COIN_ID = "100";

    static void Describe(Type<ShopBundleContentItem>& type);
    /// Reads "100_250".
    static std::optional<ShopBundleContentItem> CreateFromRawString(std::string_view raw);

    std::string id;
    ItemType type = ItemType::Unknown;
    int count = 0;
};

/// Something that the shop sells.
struct ShopBundleConfigItem {
    static void Describe(Type<ShopBundleConfigItem>& type);
    std::shared_ptr<Texture> IconSprite() const;
    /// The count of its first line, which is what the shop advertises.
    int FirstCount() const { return contents.empty() ? 0 : contents.front().count; }

    /// Its first digit is its kind: 1 coins, 2 gadgets for money, 3 a gift pack, 4 gadgets for coins.
    std::string id;
    std::vector<ShopBundleContentItem> contents;
    std::string name_key;
    std::string desc_key;
    float discount = 0;  // 0.2 is a fifth extra
    std::string product_id;
    std::string product_unlockLevel;
    std::string product_price;
    std::string iconPath;
    bool purchased = false;
    std::string cost;
    std::string detailPath;

private:
    mutable std::shared_ptr<Texture> icon;
};

/// The table of bundles.
struct ShopBundleConfig {
    using Bundles = std::vector<ShopBundleConfigItem*>;

    static void Describe(Type<ShopBundleConfig>& type);

    ShopBundleConfigItem* FindBundle(std::string_view id);
    ShopBundleConfigItem* FindBundleByProductId(std::string_view id);
    Bundles GetCoinBundle();
    Bundles GetGadgetBundle();
    Bundles GetGiftBundle();
    /// Those that need no level, or whose level the player has just reached.
    Bundles GetUpdateGadgetBundle();
    Bundles GetUpdateGiftBundle();
    bool GetVisibleBundleByID(std::string_view id);

    std::vector<ShopBundleConfigItem> bundles;
};

}  // namespace torvane
