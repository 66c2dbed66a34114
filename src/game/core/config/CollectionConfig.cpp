/*
 * Binds the keys of the collectable items, finds and appends rows, and loads an item's model when
 * it is first asked for.
 */
#include "game/core/config/CollectionConfig.h"

#include "engine/scene/Templates.h"
#include "game/core/config/Rows.h"

namespace torvane {

void CollectionConfigItem::Describe(Type<CollectionConfigItem>& type) {
    type.Required("m_id", &CollectionConfigItem::m_id);
    type.Field("m_name", &CollectionConfigItem::m_name).Names("term");
    type.Field("m_type", &CollectionConfigItem::m_type);
    type.Field("m_zone_id", &CollectionConfigItem::m_zone_id).Names("zone");
    type.State("m_level_id", &CollectionConfigItem::m_level_id);
    type.State("m_level_pos", &CollectionConfigItem::m_level_pos);
    type.Field("m_desc", &CollectionConfigItem::m_desc).Names("term");
    type.Field("m_model_prefab_path", &CollectionConfigItem::m_model_prefab_path).Names("templates");
    type.Field("m_event_id", &CollectionConfigItem::m_event_id);
}

Ref<Node> CollectionConfigItem::ModelPrefab() const {
    // The template is kept in a mutable member, so a const row can fill it. A load that gives null
    // is not remembered, and the next call tries again.
    if (!m_modelTemplate) m_modelTemplate = LoadTemplate(m_model_prefab_path);
    return m_modelTemplate;
}

void CollectionConfig::Describe(Type<CollectionConfig>& type) {
    type.Field("collections", &CollectionConfig::collections);
}

const CollectionConfigItem* CollectionConfig::FindItemById(std::string_view id) const {
    return FindRow(collections, &CollectionConfigItem::m_id, id);
}

void CollectionConfig::AddNewCollection(std::string_view mid) {
    // The other members keep their defaults, such as the Unknown type. Unique ids are up to the
    // caller: two calls with an empty mid make two rows with "10001".
    collections.emplace_back().m_id = mid.empty() ? "10001" : mid;
}

}  // namespace torvane
