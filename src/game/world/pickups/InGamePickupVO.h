#pragma once

#include "engine/scene/Node.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/world/pickups/CollectItemType.h"
#include "game/world/pickups/PickupState.h"

namespace torvane {

struct CollectionConfigItem;

enum class PickupType { Unknown, Collection, Member };
ENUM_NAMES(PickupType, Unknown, Collection, Member)

/// What a pickup's id stands for. Ids that begin with a digit below 5 are survivors, and the others items.
struct InGamePickupVO {
    /// An id that is in neither table gives a record of unknown type, without a model.
    static InGamePickupVO Create(std::string id);

    static bool IsPickupAsMember(std::string_view id) { return !id.empty() && !IsPickupAsCollection(id); }
    static bool IsPickupAsCollection(std::string_view id) { return !id.empty() && id[0] >= '5' && id[0] <= '9'; }
    static Ref<Node> FindPrefabFromCollectionInfo(const CollectionConfigItem* info);
    /// The animated part of the survivor's template.
    static Ref<Node> FindPrefabFormMemberInfo(const MemberConfigItem* info);

    bool IsMember() const { return type == PickupType::Member; }
    bool IsVIPMember() const { return IsMember() && m_isVIPMember; }

    std::string id;
    Ref<Node> modelTemplate;
    int reward = 0;  // coins
    PickupState pickupState = PickupState::NotCollected;
    PickupType type = PickupType::Unknown;
    bool isJustCollected = false;  // in this attempt
    CollectItemType itemType = CollectItemType::Unknown;
    bool m_isVIPMember = false;
    std::vector<std::string> linkedLevelIds;
    int linkedLevelPosIndex = 0;  // from 1
    MemberGender gender = MemberGender::Unknown;
};

}  // namespace torvane
