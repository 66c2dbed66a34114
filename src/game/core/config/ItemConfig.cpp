/*
 * Describes the fields that items share and the table that maps an item id to its kind, and parses
 * amounts written as text. Gadget and skin rows extend the same base description, so a change to
 * it reaches them too.
 */
#include "game/core/config/ItemConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void ItemConfigBase::Describe(Type<ItemConfigBase>& type) {
    type.Required("id", &ItemConfigBase::id).Names("item");
    type.Field("name", &ItemConfigBase::name);
    type.Field("descKey", &ItemConfigBase::descKey).Names("term");
    type.Field("nameKey", &ItemConfigBase::nameKey).Names("term");
    type.Required("type", &ItemConfigBase::type);
    type.Field("autoUnlock", &ItemConfigBase::autoUnlock);
    type.Field("price", &ItemConfigBase::price);
    type.Field("product_id", &ItemConfigBase::product_id);
}

void ItemConfig::Describe(Type<ItemConfig>& type) {
    type.Field("items", &ItemConfig::items);
}

const ItemConfigBase* ItemConfig::GetItem(std::string_view itemId) const {
    return FindRow(items, &ItemConfigBase::id, itemId);
}

ItemType ItemConfig::GetItemType(std::string_view itemId) const {
    const ItemConfigBase* item = GetItem(itemId);
    // An id without a row and a row of type Unknown give the same answer.
    return item ? item->type : ItemType::Unknown;
}

std::optional<ItemAmount> ItemAmount::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '_');
    if (parts.size() < 2) return std::nullopt;
    // Parts after the second are ignored: "900001_2_5" gives 2 of 900001, and "900001_x" gives 0
    // of it.
    return ItemAmount{parts[0], ParseInt(parts[1]).value_or(0)};
}

}  // namespace torvane
