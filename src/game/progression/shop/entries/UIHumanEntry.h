#pragma once

#include "game/progression/shop/entries/UIChoiceEntry.h"

namespace torvane {

struct PlayerSkinConfigItem;

/// The shop's entry for one of the climber's skins.
class UIHumanEntry final : public UIChoiceEntry {
public:
    static void Describe(Type<UIHumanEntry>& type);

    void Initialise(PlayerSkinConfigItem& skin);
    void ReFlush() { Initialise(*m_item); }
    void UnChoose() { ShowState(false); }
    void SetUIVisible(bool visible) override;
    /// Chooses it, if the player owns it.
    void ButtonClick();
    /// Chooses it, taking it first if need be.
    void Buy();

    std::string id;

private:
    bool IsOwned() const;
    void SetKnow(bool known);
    void SetBuy(bool owned);
    void UpdateSelect();
    void ShowState(bool chosen);
    void PurchaseCallBack(bool success);

    Ref<Node> m_Know;
    Ref<Node> m_Unknow;
    Ref<Text> m_locName;
    Ref<Text> m_locDesc;
    Ref<Node> m_ChooseButton;
    Ref<Node> m_buyButton;
    Ref<Text> m_TextAndroid;  // the cash price

    PlayerSkinConfigItem* m_item = nullptr;
};

}  // namespace torvane
