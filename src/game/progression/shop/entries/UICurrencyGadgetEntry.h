#pragma once

#include "game/progression/shop/entries/UIBundleEntry.h"

namespace torvane {

/// The shop's entry for a bundle of gadgets, which may have a price in coins.
class UICurrencyGadgetEntry final : public UIBundleEntry {
public:
    static void Describe(Type<UICurrencyGadgetEntry>& type);

    void BuyCostItem();
    /// Opens the page of the gadget that the last digit of the bundle's id stands for.
    void ButtonInfo();

private:
    void ShowBundle() override;
    void UpdateLabels() override;
    void Grant() override;
    void PurchaseCallBack(bool success) override;

    Ref<Text> m_locName;
    Ref<Text> m_locDesc;
    Ref<Text> m_Count;
    Ref<Button> m_CostButton;
    Ref<Text> m_TextCostText;

    std::string m_Id;
    bool IsCost = false;
};

}  // namespace torvane
