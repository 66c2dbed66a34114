#pragma once

#include <map>

#include "game/missions/MissionConfig.h"

namespace torvane {

/// A shuffled pile of the missions of one catalog, to be drawn from the top or the bottom and refilled. Nothing in the
/// game draws from one: the picker keeps pools of its own.
class MissionPickupPool {
public:
    static MissionPickupPool CreatePool(MissionCatalog catalog);
    void Init(MissionCatalog catalog, bool pickedUp);

    MissionCatalog Catalog() const { return m_catalog; }
    std::vector<const MissionConfigItem*> Configs() const;
    bool PickedUp() const { return m_pickedUp; }
    void SetPickedUp(bool pickedUp) { m_pickedUp = pickedUp; }
    int Count() const { return static_cast<int>(m_configLib.size()); }

    /// Rows of another catalog are left out.
    void AddConfig(const MissionConfigItem& row);
    void Shuffle();
    /// Null unless the pile holds more than one id and the index is in it.
    const MissionConfigItem* GetConfig(int index) const;
    const MissionConfigItem* GetConfig(std::string_view id) const;
    /// Takes the row off the pile; it stays in the pool for the next refill.
    const MissionConfigItem* PopConfig(int index);
    const MissionConfigItem* PopFirst() { return PopConfig(0); }
    const MissionConfigItem* PopLast() { return PopConfig(static_cast<int>(m_idList.size()) - 1); }
    void RefillConfigs();
    void MoveToBottom(int index);
    const std::vector<std::string>& Ids() const { return m_idList; }

private:
    MissionCatalog m_catalog = MissionCatalog::Default;
    std::map<std::string, const MissionConfigItem*, std::less<>> m_configLib;
    std::vector<std::string> m_idList;
    bool m_pickedUp = false;
};

}  // namespace torvane
