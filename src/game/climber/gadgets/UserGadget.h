#pragma once

#include <functional>
#include <memory>

#include "game/core/save/GadgetData.h"

namespace torvane {

class Texture;
struct GadgetConfigItem;

/// One gadget as the player holds it: its saved stock, and a bonus for this visit that is spent first and never saved.
class UserGadget final : public Object {
public:
    explicit UserGadget(Ref<GadgetItemData> data);

    GadgetType Type() const { return m_type; }
    /// Null for a gadget that the table lacks.
    const GadgetConfigItem* Config() const { return m_config; }
    std::string Name() const;
    std::shared_ptr<Texture> Icon() const;

    int Count() const { return m_data ? m_data->count : 0; }
    void SetCount(int count);
    int ExtraCount() const { return m_extraCount; }
    void SetExtraCount(int count) { m_extraCount = count; }
    void CleanExtraCount() { m_extraCount = 0; }
    int TotalCount() const { return Count() + m_extraCount; }
    bool IsEmpty() const { return TotalCount() <= 0; }
    /// False if there are too few, which still uses up the bonus.
    bool Consume(int count);
    void SendEventCountChange() const;

    int SlotID() const { return m_data ? m_data->slotId : GadgetItemData::kNoSlot; }
    void SetSlotID(int slot);
    bool IsSelected() const { return SlotID() >= 0; }
    bool CanBeEquiped() const { return IsSelected() && !IsEmpty(); }
    bool Equiped() const { return m_data && m_data->euqiped; }
    void SetEquiped(bool equipped);
    /// Also gives up the slot.
    void Unequiped();
    /// False without a saved record.
    bool Unlocked(bool value);

    std::function<void(const std::string& id, bool equipped)> onEuipChanged;

private:
    GadgetType m_type = GadgetType::Unknown;
    const GadgetConfigItem* m_config = nullptr;
    int m_extraCount = 0;
    Ref<GadgetItemData> m_data;
};

}  // namespace torvane
