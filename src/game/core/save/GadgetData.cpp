/*
 * Turns the gadget inventory into text and back, with commas between items and underscores between
 * the fields of an item. Lookups by id end in GetItemDataById, which appends a gadget that is not
 * there, so even asking for a count can lengthen the list that is saved later.
 */
#include "game/core/save/GadgetData.h"

namespace torvane {
namespace {

constexpr std::string_view AVAILABLE_GADGETS_ID_LIST[] = {"900001", "900002", "900003", "900004", "900005", "900006"};
constexpr size_t kFieldsOfItem = 5;

}  // namespace

std::optional<GadgetItemData> GadgetItemData::FromString(std::string_view str) {
    if (str.empty()) return std::nullopt;

    std::vector<std::string> parts = Split(str, '_');
    // Pads a short text with empty parts and drops extra ones, so that parts[1] to parts[4] exist:
    // "900002_3" gives count 3, locked, no slot and not equipped.
    parts.resize(kFieldsOfItem);
    GadgetItemData item(parts[0]);
    item.count = ParseInt(parts[1]).value_or(0);
    item.unlocked = parts[2] == "1";
    item.slotId = ParseInt(parts[3]).value_or(kNoSlot);
    item.euqiped = parts[4] == "1";
    return item;
}

std::string GadgetItemData::ToString() const {
    return fmt::format("{0}_{1}_{2}_{3}_{4}", id, count, int{unlocked}, slotId, int{euqiped});
}

// A new inventory lists the known gadgets with count 0, locked and without a slot.
GadgetData GadgetData::GetDefaultValue() {
    GadgetData inventory;
    for (const std::string_view id : AVAILABLE_GADGETS_ID_LIST) inventory.gadgets.emplace_back(id);
    return inventory;
}

GadgetData::List GadgetData::GetGadgetsListFromString(std::string_view data) {
    List items;
    for (const std::string& part : Split(data, ',')) {
        // Empty parts are skipped, so empty data gives an empty list.
        if (const std::optional<GadgetItemData> item = GadgetItemData::FromString(part)) items.push_back(*item);
    }
    return items;
}

std::string GadgetData::GadgetItemListToString() const {
    std::vector<std::string> parts;
    for (const GadgetItemData& item : gadgets) parts.push_back(item.ToString());
    return Join(parts, ",");
}

GadgetItemData& GadgetData::GetItemDataById(std::string_view id) {
    const auto found = std::ranges::find(gadgets, id, &GadgetItemData::id);
    return found == gadgets.end() ? gadgets.emplace_back(id) : *found;
}

void GadgetData::SetItemData(std::string_view id, int count, bool unlocked) {
    GadgetItemData& item = GetItemDataById(id);
    item.count = count;
    item.unlocked = unlocked;
}

bool GadgetData::CopyDataFromList(const List& items) {
    for (const GadgetItemData& item : items) CopyDataFromItem(item);
    return !items.empty();
}

}  // namespace torvane
