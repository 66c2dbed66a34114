/*
 * Describes the survivor table's columns, finds rows by id or by group, and loads models and
 * animation controllers when they are first asked for. What is loaded is kept in mutable members,
 * so even const calls can write to them, and no lock is taken here. Rows are handed out as
 * pointers, so the list of members must not change while a caller holds one.
 */
#include "game/progression/collections/MemberConfig.h"

#include "engine/anim/AnimationController.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "game/core/config/Rows.h"

namespace torvane {

void MemberConfigItem::Describe(Type<MemberConfigItem>& type) {
    type.Required("m_id", &MemberConfigItem::m_id);
    type.Field("m_type", &MemberConfigItem::m_type);
    type.Required("m_group_id", &MemberConfigItem::m_group_id);
    type.Field("m_model_name", &MemberConfigItem::m_model_name);
    type.Required("m_zone_id", &MemberConfigItem::m_zone_id).Names("zone");
    type.State("m_level_id", &MemberConfigItem::m_level_id);
    type.State("m_level_pos", &MemberConfigItem::m_level_pos);
    type.Field("m_name_key", &MemberConfigItem::m_name_key).Names("term");
    type.Field("m_desc_key", &MemberConfigItem::m_desc_key).Names("term");
    type.Field("m_gender", &MemberConfigItem::m_gender);
    type.Field("m_modelTemplatePath", &MemberConfigItem::m_modelTemplatePath).Names("templates");
}

Ref<Node> MemberConfigItem::ModelTemplate() const {
    // An empty reference means not loaded yet, so a load that yields nothing is tried again on the
    // next call.
    if (!m_modelTemplate) m_modelTemplate = LoadTemplate(m_modelTemplatePath);
    return m_modelTemplate;
}

void MemberConfig::Describe(Type<MemberConfig>& type) {
    type.Field("members", &MemberConfig::members);
}

const MemberConfigItem* MemberConfig::FindItemById(std::string_view id) const {
    return FindRow(members, &MemberConfigItem::m_id, id);
}

std::vector<const MemberConfigItem*> MemberConfig::FindItemsByGroupId(std::string_view groupId) const {
    return SelectRows(members, &MemberConfigItem::m_group_id, groupId);
}

std::shared_ptr<AnimationController> MemberConfig::GetMemberController(std::string_view path) const {
    // The index adds an empty slot for a path seen for the first time, and LoadOnce is given that
    // slot to fill.
    const std::shared_ptr<AnimationController>& controller = LoadOnce(m_Controllers[path], path);
    // A failed load is not fatal: the caller gets null, and the warning comes again with each call
    // that finds no controller.
    if (!controller) Log::Warning("Could not find RuntimeAnimatorController at {}", path);
    return controller;
}

}  // namespace torvane
