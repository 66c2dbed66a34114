#pragma once

#include "game/progression/shop/entries/UIBaseEntry.h"

namespace torvane {

class Button;
struct ShopBundleConfigItem;

/// What the entries for coins, gadgets and gift packs share: a bundle, the button that takes it, and a bonus badge.
class UIBundleEntry : public UIBaseEntry {
public:
    static void Describe(Type<UIBundleEntry>& type);

    void Initialise(const std::string& bundleId);
    const ShopBundleConfigItem& Bundle() const { return *shopItem; }
    void SetActiveState(bool switchOn) override;
    void Button_BuyConsumable();

protected:
    /// Fills in what never changes.
    virtual void ShowBundle() = 0;
    virtual void UpdateLabels();
    virtual bool HasPurchased() const { return false; }
    virtual void Grant() = 0;
    virtual void PurchaseCallBack(bool success);

    std::string m_ProductID = kNoProduct;
    Ref<Text> m_TextConsumableCashCost;
    Ref<Button> m_ButtonBuyConsumable;

private:
    static constexpr char kNoProduct[] = "NoProductIDSet";

    void OnCreate() override;
    void OnLanguageChange();
    void ShowBonusBadge();

    Ref<Text> m_TextPercentageFree;
    Ref<Node> m_TextPercentageFreeBg;
    const ShopBundleConfigItem* shopItem = nullptr;
};

}  // namespace torvane
