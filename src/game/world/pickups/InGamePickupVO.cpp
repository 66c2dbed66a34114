/*
 * Turns a pickup's id into a record of its model, reward and linked levels, read from the survivor
 * table or the item table. The first character of the id picks the table, and a lookup that finds
 * nothing leaves all but the id at its defaults. The two finders give null for null input.
 */
#include "game/world/pickups/InGamePickupVO.h"

#include "engine/anim/Animator.h"
#include "game/core/Global.h"
#include "game/core/config/CollectionConfig.h"
#include "game/core/config/RewardConfig.h"

namespace torvane {

InGamePickupVO InGamePickupVO::Create(std::string id) {
    InGamePickupVO vo{.id = std::move(id)};
    // The id has been moved into the record, so from here on only vo.id may be read.
    if (const MemberConfigItem* member = IsPickupAsMember(vo.id) ? Global::GetMemberInfo(vo.id) : nullptr) {
        vo.modelTemplate = member->ModelTemplate();
        // A survivor without a template stays Unknown, so IsMember() is false for it. An item
        // below becomes a Collection even if its model is null.
        vo.type = vo.modelTemplate ? PickupType::Member : PickupType::Unknown;
        vo.m_isVIPMember = member->IsVip();
        vo.reward = Global::RewardConfig().GetRewardNumberByMemberType(member->IsVip());
        vo.linkedLevelIds = {member->m_level_id};
        vo.linkedLevelPosIndex = member->m_level_pos;
        vo.gender = member->Gender();
    } else if (const CollectionConfigItem* item =
                   IsPickupAsCollection(vo.id) ? Global::GetCollectionItem(vo.id) : nullptr) {
        vo.modelTemplate = FindPrefabFromCollectionInfo(item);
        vo.type = PickupType::Collection;
        vo.itemType = item->m_type;
        vo.reward = Global::RewardConfig().GetRewardNumberByItemType(item->m_type);
        vo.linkedLevelIds = item->m_level_id;
        vo.linkedLevelPosIndex = item->m_level_pos;
    }
    return vo;
}

Ref<Node> InGamePickupVO::FindPrefabFromCollectionInfo(const CollectionConfigItem* info) {
    return info ? info->ModelPrefab() : nullptr;
}

Ref<Node> InGamePickupVO::FindPrefabFormMemberInfo(const MemberConfigItem* info) {
    const Ref<Node> model = info ? info->ModelTemplate() : nullptr;
    if (!model) return {};
    if (const Ref<Animator> animator = model->GetComponentInChildren<Animator>()) return animator->GetNode();

    Log::Info("<color=red>>>>. Info[{0}] m_collectPrefab:{1} can't find Animator</color>", info->m_id, model->Name());
    return {};
}

}  // namespace torvane
