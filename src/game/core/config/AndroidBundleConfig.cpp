/*
 * Binds the keys of the gift bundle table and its rows to members of the same spelling, with id as
 * the one required key.
 */
#include "game/core/config/AndroidBundleConfig.h"

namespace torvane {

void AndroidBundleConfigItem::Describe(Type<AndroidBundleConfigItem>& type) {
    type.Required("id", &AndroidBundleConfigItem::id);
    // The rows in here are ShopBundleContentItem under an alias, so changing that type changes
    // this table too.
    type.Field("contents", &AndroidBundleConfigItem::contents);
    type.Field("product_id", &AndroidBundleConfigItem::product_id);
    type.Field("product_price", &AndroidBundleConfigItem::product_price);
    type.Field("iconPath", &AndroidBundleConfigItem::iconPath);
    type.Field("path", &AndroidBundleConfigItem::path);
    type.Field("giftName", &AndroidBundleConfigItem::giftName);
}

void AndroidBundleConfig::Describe(Type<AndroidBundleConfig>& type) {
    type.Field("bundles", &AndroidBundleConfig::bundles);
}

}  // namespace torvane
