#pragma once

#include "game/core/config/ShopBundleConfig.h"

namespace torvane {

using AndroidBundleContentItem = ShopBundleContentItem;

/// A gift bundle of the Android stores.
struct AndroidBundleConfigItem {
    static void Describe(Type<AndroidBundleConfigItem>& type);

    std::string id;
    std::vector<AndroidBundleContentItem> contents;
    std::string product_id;
    std::string product_price;
    std::string iconPath;
    std::string path;
    std::string giftName;
};

/// The table of Android gift bundles. The game carries it without reading it.
struct AndroidBundleConfig {
    static void Describe(Type<AndroidBundleConfig>& type);

    std::vector<AndroidBundleConfigItem> bundles;
};

}  // namespace torvane
