#pragma once

#include "game/liveops/events/EventConfig.h"
#include "game/world/pickups/CollectItemType.h"

namespace torvane {

class Node;

/// A lost item that lies on the mountain, or an item of a seasonal event.
struct CollectionConfigItem {
    static void Describe(Type<CollectionConfigItem>& type);

    Ref<Node> ModelPrefab() const;
    bool IsModelPrefabReady() const { return bool(m_modelTemplate); }
    bool IsLinkedToLevel() const { return !m_level_id.empty(); }

    std::string m_id;
    std::string m_name;  // a term
    CollectItemType m_type = CollectItemType::Unknown;
    std::string m_zone_id;
    // These two follow from the levels' pickupIds.
    std::vector<std::string> m_level_id;
    int m_level_pos = 0;  // from 1
    std::string m_desc;   // a term
    std::string m_model_prefab_path;
    EventConfig::EventType m_event_id = EventConfig::EventType::None;

private:
    mutable Ref<Node> m_modelTemplate;
};

/// The table of items to collect.
struct CollectionConfig {
    static void Describe(Type<CollectionConfig>& type);

    const CollectionConfigItem* FindItemById(std::string_view id) const;
    /// For tools: rows that were looked up before may move.
    void AddNewCollection(std::string_view mid);

    std::vector<CollectionConfigItem> collections;
};

}  // namespace torvane
