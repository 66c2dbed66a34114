/*
 * Binds the keys of the asset bundle table and offers lookups and edits on it. The edits change
 * only the vectors in memory.
 */
#include "game/core/config/AssetBundleConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void AssetBundleConfigItem::Describe(Type<AssetBundleConfigItem>& type) {
    type.Required("name", &AssetBundleConfigItem::name);
    type.Field("groupId", &AssetBundleConfigItem::groupId);
    type.Field("assets", &AssetBundleConfigItem::assets);
}

bool AssetBundleConfigItem::Exists(std::string_view asset) const {
    return std::ranges::count(assets, asset) > 0;
}

bool AssetBundleConfigItem::AddAsset(std::string_view asset) {
    // Adding the same name twice leaves one entry, and the second call answers false.
    if (Exists(asset)) return false;
    assets.emplace_back(asset);
    return true;
}

bool AssetBundleConfigItem::RemoveAsset(std::string_view asset) {
    // Removes every equal entry, so duplicates that came in with the data go together: two copies
    // erased still answer true once.
    return std::erase(assets, asset) > 0;
}

void AssetBundleConfig::Describe(Type<AssetBundleConfig>& type) {
    type.Field("hostURL", &AssetBundleConfig::hostURL);
    type.Field("debugHostURL", &AssetBundleConfig::debugHostURL);
    type.Field("loadMode", &AssetBundleConfig::loadMode);
    type.Field("extentionName", &AssetBundleConfig::extentionName);
    type.Field("assetBundles", &AssetBundleConfig::assetBundles);
}

std::vector<std::string> AssetBundleConfig::GetBunldeNames() const {
    std::vector<std::string> names;
    names.reserve(assetBundles.size());
    for (const AssetBundleConfigItem& bundle : assetBundles) names.push_back(bundle.name);
    return names;
}

AssetBundleConfigItem* AssetBundleConfig::GetAssetBundleConfig(std::string_view name) {
    // The pointer leads into assetBundles, so adding or removing bundles can leave it dangling.
    return FindRow(assetBundles, &AssetBundleConfigItem::name, name);
}

}  // namespace torvane
