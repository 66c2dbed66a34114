/*
 * Joins one saved record to its row in the gadget table and passes reads and writes through to the
 * record. Stock changes go through SetCount, which raises the count event, while the bonus lives
 * in this object alone.
 */
#include "game/climber/gadgets/UserGadget.h"

#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/GadgetConfig.h"

namespace torvane {

UserGadget::UserGadget(Ref<GadgetItemData> data)
    : m_type(data->type()), m_config(Global::GetGadgetConfig(data->id)), m_data(data) {}

std::string UserGadget::Name() const {
    return m_config ? m_config->name : "";
}

std::shared_ptr<Texture> UserGadget::Icon() const {
    return m_config ? m_config->Icon() : nullptr;
}

void UserGadget::SetCount(int count) {
    if (!m_data) return;
    m_data->count = count;
    SendEventCountChange();
}

bool UserGadget::Consume(int count) {
    if (m_extraCount >= count) {
        m_extraCount -= count;
        return true;
    }
    // With a bonus of 2 and a stock of 5, consuming 3 empties the bonus, leaves 1 to find and
    // brings the stock to 4.
    if (m_extraCount > 0) count -= std::exchange(m_extraCount, 0);
    if (!m_data || m_data->count < count) return false;
    SetCount(m_data->count - count);
    return true;
}

void UserGadget::SendEventCountChange() const {
    GlobalEvents::OnGadgetCountChanged.Raise(m_type, Count());
}

void UserGadget::SetSlotID(int slot) {
    if (m_data) m_data->slotId = slot;
}

void UserGadget::SetEquiped(bool equipped) {
    if (!m_data) return;
    m_data->euqiped = equipped;
    if (onEuipChanged) onEuipChanged(m_data->id, equipped);
}

// Unlike SetEquiped(false), this does not call onEuipChanged.
void UserGadget::Unequiped() {
    if (!m_data) return;
    m_data->slotId = GadgetItemData::kNoSlot;
    m_data->euqiped = false;
}

bool UserGadget::Unlocked(bool value) {
    if (m_data) m_data->unlocked = value;
    return bool(m_data);
}

}  // namespace torvane
