#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Button;
class Image;
class Text;
class UserGadget;
struct ShopBundleConfigItem;

/// Offers the bundle of one gadget, away from the shop. It takes a Ref<UserGadget>.
class UIGadgetPurchasseScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGadgetPurchasseScreen>& type);

    void ButtonPurchase();
    void ButtonClose() override;

private:
    void InitSubMenu(const std::any& param) override;
    void PurchaseCallBack(bool success);

    Ref<Text> m_TextTitle;
    Ref<Text> m_TextDescribe;
    Ref<Text> m_TextCount;
    Ref<Image> m_ImagePicture;
    Ref<Text> m_TextPrice;
    Ref<Button> buttonPurchase;

    Ref<UserGadget> m_userGadget;
    const ShopBundleConfigItem* m_iapConfig = nullptr;
};

}  // namespace torvane
