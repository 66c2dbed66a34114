/*
 * Ties a shop entry to one bundle and grants that bundle when its button is pressed. Initialise
 * finds the row and fills in the picture, the badge and the labels, leaving the details to
 * ShowBundle in the derived class. Button_BuyConsumable then runs Grant and PurchaseCallBack
 * directly, one after the other.
 */
#include "game/progression/shop/entries/UIBundleEntry.h"

#include "engine/base/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/ShopBundleConfig.h"

namespace torvane {

void UIBundleEntry::Describe(Type<UIBundleEntry>& type) {
    type.Extends<UIBaseEntry>();
    type.Required("m_TextConsumableCashCost", &UIBundleEntry::m_TextConsumableCashCost);
    type.Required("m_ButtonBuyConsumable", &UIBundleEntry::m_ButtonBuyConsumable);
    type.Field("m_TextPercentageFree", &UIBundleEntry::m_TextPercentageFree);
    type.Field("m_TextPercentageFreeBg", &UIBundleEntry::m_TextPercentageFreeBg);
    type.State("m_ProductID", &UIBundleEntry::m_ProductID);
    type.Operation("Button_BuyConsumable", &UIBundleEntry::Button_BuyConsumable);
}

void UIBundleEntry::OnCreate() {
    UIBaseEntry::OnCreate();
    GlobalEvents::OnLanguageChange.Subscribe(this, &UIBundleEntry::OnLanguageChange);
}

void UIBundleEntry::Initialise(const std::string& bundleId) {
    shopItem = Global::GetShopBundle(bundleId);
    // On failure m_ProductID keeps its starting value, kNoProduct, so the button refuses to grant
    // anything.
    if (!shopItem) return Log::Error("There is no bundle {}", bundleId);
    m_ProductID = shopItem->product_id;
    SetIconSprite(shopItem->IconSprite());
    ShowBonusBadge();
    ShowBundle();
    UpdateLabels();
}

void UIBundleEntry::ShowBonusBadge() {
    if (!m_TextPercentageFree) return;
    // The discount is a fraction: 0.25 becomes 25 and is shown without decimals, while 0 hides the
    // badge and its background.
    const float percentage = shopItem->discount * 100;
    m_TextPercentageFree->GetNode().SetActive(percentage != 0);
    if (m_TextPercentageFreeBg) m_TextPercentageFreeBg->SetActive(percentage != 0);
    m_TextPercentageFree->SetTerm("MainMenu_CurrencyShop_PercentFree");
    m_TextPercentageFree->SetTermParameter("PERCENTAGE", FormatNumber(percentage, "F0"));
}

void UIBundleEntry::SetActiveState(bool switchOn) {
    UIBaseEntry::SetActiveState(switchOn);
    // The entry can be switched on before Initialise has given it a bundle, and there is nothing
    // to label then.
    if (switchOn && shopItem) UpdateLabels();
}

void UIBundleEntry::OnLanguageChange() {
    if (shopItem) UpdateLabels();
}

void UIBundleEntry::UpdateLabels() {
    m_TextConsumableCashCost->SetTerm(kCashPriceTerm);
}

void UIBundleEntry::Button_BuyConsumable() {
    if (m_ProductID == kNoProduct) return Log::Error("No Product ID has been setup for shop entry. Aborting.");
    // Entries count as not purchased unless a derived class overrides HasPurchased, so by default
    // a bundle can be taken repeatedly.
    if (HasPurchased()) return;
    Log::Info("Buy Consumable button has been pressed");
    Grant();
    PurchaseCallBack(true);
}

void UIBundleEntry::PurchaseCallBack(bool /*success*/) {
    // The button is enabled whatever the result. A derived class that wants to react to it
    // overrides this method.
    m_ButtonBuyConsumable->SetInteractable(true);
}

}  // namespace torvane
