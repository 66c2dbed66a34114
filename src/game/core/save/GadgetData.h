#pragma once

#include <deque>

#include "engine/base/Ref.h"
#include "game/climber/gadgets/GadgetType.h"

namespace torvane {

/// The saved stock of one gadget, written "900002_3_1_0_1": id, count, unlocked, slot, equipped.
class GadgetItemData final : public Object {
public:
    static constexpr int kNoSlot = -1;

    GadgetItemData() = default;
    explicit GadgetItemData(std::string_view gadgetId) : id(gadgetId) {}

    /// Nothing for an empty text. Whatever is missing or damaged keeps its default.
    static std::optional<GadgetItemData> FromString(std::string_view str);
    std::string ToString() const;
    /// Unknown for an id that is no number.
    GadgetType type() const { return static_cast<GadgetType>(ParseInt(id).value_or(0)); }

    std::string id;
    int count = 0;
    bool unlocked = false;
    int slotId = kNoSlot;
    bool euqiped = false;
};

/// The saved gadget inventory. Asking after a gadget that it lacks adds that gadget.
class GadgetData {
public:
    /// Adding to it moves no item, so references to them hold.
    using List = std::deque<GadgetItemData>;

    static GadgetData GetDefaultValue();
    static std::string TypeToId(GadgetType type) { return std::to_string(static_cast<int>(type)); }
    static List GetGadgetsListFromString(std::string_view data);
    std::string GadgetItemListToString() const;

    GadgetItemData& GetItemDataById(std::string_view id);
    GadgetItemData& GetItemDataByType(GadgetType type) { return GetItemDataById(TypeToId(type)); }
    int GetGadgetCount(std::string_view id) { return GetItemDataById(id).count; }
    int GetGadgetCount(GadgetType type) { return GetItemDataByType(type).count; }
    bool GetGadgetUnlocked(std::string_view id) { return GetItemDataById(id).unlocked; }
    bool GetGadgetUnlocked(GadgetType type) { return GetItemDataByType(type).unlocked; }

    void SetItemData(std::string_view id, int count, bool unlocked);
    void SetItemCount(GadgetType type, int count) { GetItemDataByType(type).count = count; }
    void SetItemUnlocked(GadgetType type, bool unlocked) { GetItemDataByType(type).unlocked = unlocked; }
    void SetItemSlotId(GadgetType type, int slotId) { GetItemDataByType(type).slotId = slotId; }
    /// These copy counts and unlocks, but neither slots nor what is equipped. False for an empty list.
    bool CopyDataFromList(const List& items);
    void CopyDataFromItem(const GadgetItemData& item) { SetItemData(item.id, item.count, item.unlocked); }

    List gadgets;
};

}  // namespace torvane
