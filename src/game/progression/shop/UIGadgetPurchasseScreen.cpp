/*
 * Offers one gadget's bundle in a pop-up and carries the purchase through. InitSubMenu goes from
 * the gadget passed in to its config row and on to a matching bundle, then fills in the labels.
 * ButtonPurchase hands the bundle's product id to the purchase manager, whose answer arrives in
 * PurchaseCallBack. The methods share m_iapConfig, and while it is null there is nothing to sell
 * and the button does nothing.
 */
#include "game/progression/shop/UIGadgetPurchasseScreen.h"

#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/progression/shop/P_PurchaseManager.h"
#include "game/progression/shop/Receipts.h"
#include "game/progression/shop/entries/UIBaseEntry.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {
namespace {

/// The last that leads with the gadget. One that is sold for coins has no product id to be granted by.
const ShopBundleConfigItem* FindOffer(const GadgetConfigItem& gadget) {
    const ShopBundleConfigItem* offer = nullptr;
    for (const ShopBundleConfigItem* bundle : Global::ShopBundleConfig().GetGadgetBundle()) {
        // The test for empty contents must stand before front(), which is undefined on an empty
        // vector. Only the first item counts: a bundle of gadgets A and B, in that order, is an
        // offer for A but not for B.
        if (!bundle->product_id.empty() && !bundle->contents.empty() && bundle->contents.front().id == gadget.id)
            offer = bundle;
    }
    return offer;
}

}  // namespace

REGISTER_COMPONENT(UIGadgetPurchasseScreen);

void UIGadgetPurchasseScreen::Describe(Type<UIGadgetPurchasseScreen>& type) {
    using Self = UIGadgetPurchasseScreen;
    type.Extends<UIGroupSubMenu>();
    type.Field("m_TextTitle", &Self::m_TextTitle);
    type.Field("m_TextDescribe", &Self::m_TextDescribe);
    type.Required("m_TextCount", &Self::m_TextCount);
    type.Required("m_ImagePicture", &Self::m_ImagePicture);
    type.Required("m_TextPrice", &Self::m_TextPrice);
    type.Required("buttonPurchase", &Self::buttonPurchase);
    type.Operation("ButtonPurchase", &Self::ButtonPurchase);
}

void UIGadgetPurchasseScreen::InitSubMenu(const std::any& param) {
    // Matches only a parameter stored as exactly Ref<UserGadget>. Anything else gives null, which
    // is passed down the next lines until the early return.
    const auto* requested = std::any_cast<Ref<UserGadget>>(&param);
    m_userGadget = requested ? *requested : nullptr;
    const GadgetConfigItem* gadget = m_userGadget ? m_userGadget->Config() : nullptr;
    // Set on every opening, so no offer is left over from an earlier gadget.
    m_iapConfig = gadget ? FindOffer(*gadget) : nullptr;
    if (!m_iapConfig) return;

    if (m_TextTitle) m_TextTitle->SetTerm(gadget->nameKey);
    if (m_TextDescribe) m_TextDescribe->SetTerm(gadget->descKey);
    m_TextCount->SetText(fmt::format("x {}", m_iapConfig->FirstCount()));
    m_ImagePicture->SetPicture(m_iapConfig->IconSprite());
    m_TextPrice->SetTerm(kCashPriceTerm);
}

void UIGadgetPurchasseScreen::ButtonPurchase() {
    if (!m_iapConfig) return;
    P_AnalyticsManager::CustomEvent("PurchseGadgetInDailog");
    P_AnalyticsManager::ButtonClick("behavior.prop.Buy");
    // Stays off until the answer comes, so a second press cannot start another purchase.
    buttonPurchase->SetInteractable(false);
    // The callback is stored before the purchase starts, so that it is in place even if the answer
    // comes during the call. The lambda holds a bare this, hence the WhileAlive wrapper.
    P_PurchaseManager::instance->PuchaseCallBack =
        WhileAlive(this, [this](bool success) { PurchaseCallBack(success); });
    P_PurchaseManager::instance->PurchaseSuccess(m_iapConfig->product_id);
}

void UIGadgetPurchasseScreen::PurchaseCallBack(bool success) {
    if (success) {
        P_AnalyticsManager::CustomEvent("PurchseGadgetInDailogSuccess");
        // Raised before the receipt is shown. The other way round, the receipt would already be up
        // when the close event goes out.
        GlobalEvents::OnMenuClose.Raise();
        // m_iapConfig can't be null here, because ButtonPurchase returns before setting the
        // callback when there is no offer.
        Receipts::ShowBundle(*m_iapConfig);
    }
    // Runs after a failure as well, so the player can try again.
    buttonPurchase->SetInteractable(true);
}

void UIGadgetPurchasseScreen::ButtonClose() {
    UIGroupSubMenu::ButtonClose();
    P_AnalyticsManager::ButtonClick("behavior.prop.Cancel");
}

}  // namespace torvane
