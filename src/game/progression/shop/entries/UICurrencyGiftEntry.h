#pragma once

#include "game/progression/shop/entries/UIBundleEntry.h"

namespace torvane {

/// The shop's entry for a gift pack, which can be taken once.
class UICurrencyGiftEntry final : public UIBundleEntry {
public:
    static void Describe(Type<UICurrencyGiftEntry>& type);

    /// By the saved game's record, which only a grant by product id writes.
    bool HasPurchased() const override;
    void SetUIVisible(bool visible) override { SetActiveState(visible); }
    void InfoButton();
    /// Says what was paid for the items that the player had already.
    void Btn1Click() const;

private:
    void ShowBundle() override;
    void UpdateLabels() override;
    void UpdateButtonUI();
    /// How many of the pack's helicopters and skins the player owns.
    int CheckItem() const;
    void Grant() override;
    void PurchaseCallBack(bool success) override;
    void HideHolder();

    Ref<Text> m_TextConsumableNumCoinsAwarded;  // the pack's name
    Ref<Text> m_TextConsumableNumCoinsDescription;
    Ref<Text> m_TextDiscount;
    int hasItem = 0;
};

}  // namespace torvane
