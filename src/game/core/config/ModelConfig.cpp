/*
 * Describes where models and animation clips are found and looks them up by id. Survivor and item
 * models sit in separate lists, each with its own lookup, so an id is resolved only within the
 * list that is asked.
 */
#include "game/core/config/ModelConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void ModelConfigItem::Describe(Type<ModelConfigItem>& type) {
    type.Required("id", &ModelConfigItem::id);
    type.Field("name", &ModelConfigItem::name);
    type.Field("modelName", &ModelConfigItem::modelName);
    type.Field("modelPath", &ModelConfigItem::modelPath);
    type.Field("skinnedModelPath", &ModelConfigItem::skinnedModelPath);
}

void AnimationClipConfigItem::Describe(Type<AnimationClipConfigItem>& type) {
    type.Required("id", &AnimationClipConfigItem::id);
    type.Field("name", &AnimationClipConfigItem::name);
    type.Field("startFrame", &AnimationClipConfigItem::startFrame);
    type.Field("endFrame", &AnimationClipConfigItem::endFrame);
    type.Field("loop", &AnimationClipConfigItem::loop);
}

// The field names keep the spelling of the members, "memeberClips" included; data written with
// another spelling would not match.
void ModelConfig::Describe(Type<ModelConfig>& type) {
    type.Field("memberModelNames", &ModelConfig::memberModelNames);
    type.Field("memeberClips", &ModelConfig::memeberClips);
    type.Field("memberModels", &ModelConfig::memberModels);
    type.Field("itemModels", &ModelConfig::itemModels);
}

const AnimationClipConfigItem* ModelConfig::GetMemberAnimationClip(std::string_view id) const {
    // Null when no clip has this id, as is the case for any id while the list is empty;
    // IsMemberClipsAvailable tells the two apart.
    return FindRow(memeberClips, &AnimationClipConfigItem::id, id);
}

const ModelConfigItem* ModelConfig::GetMemberModleConfig(std::string_view id) const {
    return FindRow(memberModels, &ModelConfigItem::id, id);
}

const ModelConfigItem* ModelConfig::GetItemModleConfig(std::string_view id) const {
    // An id that exists just among the survivors' models gives null here.
    return FindRow(itemModels, &ModelConfigItem::id, id);
}

}  // namespace torvane
