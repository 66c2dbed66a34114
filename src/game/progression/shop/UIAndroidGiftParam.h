#pragma once

namespace torvane {

class UIAndroidGift;
struct ShopBundleConfigItem;

/// What the gift pack's screen is asked to offer.
struct UIAndroidGiftParam {
    ShopBundleConfigItem* item = nullptr;
    /// Over the shop rather than the map.
    bool isShop = false;
};

}  // namespace torvane
