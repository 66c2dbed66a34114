/*
 * Holds the rows that describe survivors, together with the table that searches them. A row keeps
 * its group and zone as text, the form in which groups are searched, and turns them into numbers
 * on request. Models are cached in their row and controllers in the table, by path.
 */
#pragma once

#include "engine/scene/Type.h"

namespace torvane {

struct AnimationController;
class Node;

enum class MemberGender { Unknown, Female, Male };
ENUM_NAMES(MemberGender, Unknown, Female, Male)

/// One survivor stranded on the mountain.
struct MemberConfigItem {
    static void Describe(Type<MemberConfigItem>& type);

    MemberGender Gender() const { return m_gender; }
    bool IsVip() const { return m_type > 0; }
    // Text "12" gives 12, while text that is not a number gives 0, so 0 can also mean that there
    // was nothing to parse.
    int GroupId() const { return ParseInt(m_group_id).value_or(0); }
    int ZoneId() const { return ParseInt(m_zone_id).value_or(0); }
    Ref<Node> ModelTemplate() const;
    // Lets a caller find out whether ModelTemplate would have to load, without starting the load.
    bool IsModelTemplateReady() const { return bool(m_modelTemplate); }

    std::string m_id;
    int m_type = 0;
    std::string m_group_id;
    std::string m_model_name;
    std::string m_zone_id;
    // These two follow from the levels' pickupIds.
    std::string m_level_id;
    int m_level_pos = 0;  // from 1
    std::string m_name_key;
    std::string m_desc_key;
    MemberGender m_gender = MemberGender::Unknown;
    std::string m_modelTemplatePath;

private:
    // Empty until ModelTemplate first succeeds; mutable because that method is const.
    mutable Ref<Node> m_modelTemplate;
};

/// The table of survivors.
struct MemberConfig {
    static void Describe(Type<MemberConfig>& type);

    const MemberConfigItem* FindItemById(std::string_view id) const;
    std::vector<const MemberConfigItem*> FindItemsByGroupId(std::string_view groupId) const;
    /// Loaded once and kept.
    std::shared_ptr<AnimationController> GetMemberController(std::string_view path) const;

    std::vector<MemberConfigItem> members;

private:
    // Keyed by path. The shared pointers keep each controller loaded for as long as the table
    // lives, even when no animator uses it.
    mutable OrderedMap<std::shared_ptr<AnimationController>> m_Controllers;
};

}  // namespace torvane
