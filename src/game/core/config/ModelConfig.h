#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// Where the model of a survivor or an item is found.
struct ModelConfigItem {
    static void Describe(Type<ModelConfigItem>& type);
    int ID() const { return ParseInt(id).value_or(0); }

    std::string id;
    std::string name;
    std::string modelName;
    std::string modelPath;
    std::string skinnedModelPath;
};

/// One clip within the survivors' animation.
struct AnimationClipConfigItem {
    static void Describe(Type<AnimationClipConfigItem>& type);

    std::string id;
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
    bool loop = false;
};

/// The table of survivor and item models.
struct ModelConfig {
    static void Describe(Type<ModelConfig>& type);

    bool IsMemberClipsAvailable() const { return !memeberClips.empty(); }
    const AnimationClipConfigItem* GetMemberAnimationClip(std::string_view id) const;
    const ModelConfigItem* GetMemberModleConfig(std::string_view id) const;
    const ModelConfigItem* GetItemModleConfig(std::string_view id) const;

    std::vector<std::string> memberModelNames;
    std::vector<AnimationClipConfigItem> memeberClips;
    std::vector<ModelConfigItem> memberModels;
    std::vector<ModelConfigItem> itemModels;
};

}  // namespace torvane
