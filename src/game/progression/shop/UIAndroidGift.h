#pragma once

#include "game/progression/shop/UIAndroidGiftParam.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Image;
class Text;

/// The pop-up that offers one gift pack, over the shop or the map. It takes a UIAndroidGiftParam.
class UIAndroidGift final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIAndroidGift>& type);

    void Buy();
    void ButtonClose() override;
    /// Says what was paid for the items that the player had already.
    void Btn1Click() const;

private:
    void InitSubMenu(const std::any& param) override;
    void FinishPurchase();

    Ref<Image> m_imageGift;
    Ref<Text> m_TextName;
    Ref<Text> m_TextContents;
    Ref<Text> m_TextPrice;

    ShopBundleConfigItem* m_item = nullptr;
    bool isShop = false;
    int hasItem = 0;
};

}  // namespace torvane
