#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// A named set of assets that would be downloaded together.
struct AssetBundleConfigItem {
    static void Describe(Type<AssetBundleConfigItem>& type);

    bool Exists(std::string_view asset) const;
    /// These two answer whether they changed anything.
    bool AddAsset(std::string_view asset);
    bool RemoveAsset(std::string_view asset);

    std::string name;
    std::string groupId;
    std::vector<std::string> assets;
};

/// Where downloadable content would come from. The game carries this table without reading it.
struct AssetBundleConfig {
    enum class LoadMode { Host, Debug, File };

    static void Describe(Type<AssetBundleConfig>& type);

    std::vector<std::string> GetBunldeNames() const;
    AssetBundleConfigItem* GetAssetBundleConfig(std::string_view name);

    std::string hostURL;
    std::string debugHostURL;
    LoadMode loadMode = LoadMode::Host;
    std::string extentionName;
    std::vector<AssetBundleConfigItem> assetBundles;
};
ENUM_NAMES(AssetBundleConfig::LoadMode, Host, Debug, File)

}  // namespace torvane
