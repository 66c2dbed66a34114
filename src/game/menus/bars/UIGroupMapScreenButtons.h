#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Text;
struct ShopBundleConfigItem;

/// The buttons beside the map, with their alert marks and the offer of the next gift pack.
class UIGroupMapScreenButtons final : public UIGroup {
public:
    static void Describe(Type<UIGroupMapScreenButtons>& type);

    /// Decides what shows. Once every gift pack is taken it only withdraws the offer.
    void Reflush();
    void SetActiveState(bool switchOn) override;
    void SetAlertSign();
    void OnDaliyLoginCDUpdate();

    void ButtonDailyLogin();
    void ButtonStore();
    void ButtonCommunity();
    void ButtonSetting();
    void ButtonGift();
    void ButtonCNAndroidGift();
    void ShowSevenDaily() { ShowDailyLoginSive(); }
    void ShowDailyLoginSive();
    /// Gives a chest every time, so nothing that a player can press may call it.
    void ShowHelicopter();

private:
    void OnStart() override;
    void OnUpdate() override { OnDaliyLoginCDUpdate(); }
    void Offer(ShopBundleConfigItem& pack);
    void RestartShake();
    Sequence CR_ShakeIcon();

    Ref<Node> m_ButtonShop;
    Ref<Node> m_ButtonDailyLogin;
    Ref<Node> m_ButtonGift;
    Ref<Node> m_ButtonCommunity;
    Ref<Node> m_AlertShop;
    Ref<Node> m_AlertDaily;
    Ref<Node> m_AlertGift;
    Ref<Node> m_AlertCommunity;
    Ref<Node> m_AlertSign;
    Ref<Text> m_DailyTextCD;
    Ref<Node> m_CNAndroidGift;
    Ref<Image> m_Gift;
    Ref<Text> m_GiftName;
    Ref<Node> m_light;

    ShopBundleConfigItem* m_CurrentItem = nullptr;
};

}  // namespace torvane
