/*
 * Offers a helicopter for coins or cash and lets the player choose one that is owned. Initialise
 * has to come first, because the other methods read the config row that it stores. Ownership lives
 * in the row's autoUnlock flag and the choice in the saved game's m_CurrrentHelicopterId, and
 * UpdateSelect derives the look from both. Both ways of buying call Unlock and then Choose, in
 * that order, so that the refresh at the end of Choose finds the helicopter owned.
 */
#include "game/progression/shop/entries/UIHelicopterEntry.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/shop/Receipts.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {
namespace {

constexpr std::string_view kTutorialHelicopterId = "1001";

}  // namespace

REGISTER_COMPONENT(UIHelicopterEntry);

void UIHelicopterEntry::Describe(Type<UIHelicopterEntry>& type) {
    using Self = UIHelicopterEntry;
    type.Extends<UIChoiceEntry>();
    type.Field("m_localize", &Self::m_localize);
    type.Field("m_localizeDes", &Self::m_localizeDes);
    type.Required("m_ButtonBuyConsumable", &Self::m_ButtonBuyConsumable);
    type.Required("m_ChooseBtnText", &Self::m_ChooseBtnText);
    type.Required("m_LockBtnText", &Self::m_LockBtnText);
    type.Required("m_TextCoinPrice", &Self::m_TextCoinPrice);
    type.Required("m_CashButton", &Self::m_CashButton);
    type.Required("m_TextConsumableCashCost", &Self::m_TextConsumableCashCost);
    type.Operation("ButtonOnClick", &Self::ButtonOnClick);
    type.Operation("Buy", &Self::Buy);
}

void UIHelicopterEntry::Initialise(HelicopterConfigItem& helicopter) {
    // Kept as a pointer to the caller's row, which has to outlive this entry; Unlock writes to it.
    helicopterData = &helicopter;
    m_Id = helicopter.id;
    m_TextConsumableCashCost->SetTerm(kCashPriceTerm);
    m_TextCoinPrice->SetText(std::to_string(helicopter.price));
    SetIconSprite(helicopter.SpriteIcon());
    ShowTerm(m_localize, helicopter.nameKey, UIFontSizeConsts::FS_SHOP_ITEM_TITLE);
    ShowTerm(m_localizeDes, helicopter.descKey, UIFontSizeConsts::FS_SHOP_ITEM_DESCRIPTION);
    UpdateSelect();
    if (m_Id == kTutorialHelicopterId) RegisterTutorialTarget();
}

void UIHelicopterEntry::RegisterTutorialTarget() {
    // Initialise runs again on each Reflush, and this keeps it from adding a second
    // TutorialObject.
    if (m_ButtonBuyConsumable->GetComponent<TutorialObject>()) return;
    const Ref<TutorialObject> target = m_ButtonBuyConsumable->GetNode().AddComponent<TutorialObject>();
    target->m_TutorialIndexs = {"BuyHelicopter"};
    target->RegistObject();
}

bool UIHelicopterEntry::IsOwned() const {
    return helicopterData->autoUnlock;
}

void UIHelicopterEntry::UpdateSelect() {
    // The saved id alone isn't enough: a helicopter that isn't owned gets no mark here.
    ShowState(IsOwned() && m_Id == Global::GameData()->m_CurrrentHelicopterId);
    SetPressable(IsOwned());
}

// Not owned with a product id shows the cash button alone, and not owned without one shows the
// coin button. Owned shows that same button for choosing, until the helicopter is chosen and
// neither is left.
void UIHelicopterEntry::ShowState(bool chosen) {
    const bool isCashOffer = !IsOwned() && !helicopterData->product_id.empty();
    ShowChosenMarks(chosen);
    m_LockBtnText->SetActive(!IsOwned());
    m_ChooseBtnText->SetActive(IsOwned());
    m_ButtonBuyConsumable->GetNode().SetActive(!chosen && !isCashOffer);
    m_CashButton->SetActive(isCashOffer);
}

void UIHelicopterEntry::Choose() {
    Global::GameData()->m_CurrrentHelicopterId = m_Id;
    // The id is stored before the event, so listeners read the new choice. The refresh comes after
    // it, so that the marks hold even if a listener calls UnChoose on this entry.
    OnActionClick.Raise(m_Id);
    UpdateSelect();
}

void UIHelicopterEntry::Unlock() {
    helicopterData->autoUnlock = true;
    UICollectionScreen::UnlockEntry(CollectionTabPanelState::Helicopter, m_Id);
}

void UIHelicopterEntry::ButtonOnClick() {
    if (IsOwned()) {
        P_AnalyticsManager::CustomEvent("Equipe_helicopter" + m_Id);
        Choose();
    } else if (P_EconomyManager::instance->HasEnoughCredits(helicopterData->price)) {
        // Nothing is unlocked or paid until the callback runs, and with too few coins this box
        // isn't shown.
        UIRoot::ShowSubMenu<UIMessageBox>(
            UIMessageBox::MessageParam{.type = UIMessageBox::MessageType::UseCoin,
                                       .coinMessage = "Info_PurchaseConfirm_3",
                                       .count = helicopterData->price,
                                       .button1Callback = WhileAlive(this, [this] { UnlockHelicopter(); })});
    }
}

void UIHelicopterEntry::UnlockHelicopter() {
    Unlock();
    // A negative award takes the price: a price of 500 becomes an award of -500.
    P_EconomyManager::instance->AwardCredits(-helicopterData->price);
    P_AnalyticsManager::BuyHelicopterWithCoin(m_Id);
    P_AnalyticsManager::CustomEvent("PurchaseSuccess_helicopter" + m_Id);
    P_AnalyticsManager::CustomEvent("Equipe_helicopter" + m_Id);
    Choose();
}

void UIHelicopterEntry::Buy() {
    IsOwned() ? Choose() : PurchaseCallBack(true);
}

void UIHelicopterEntry::PurchaseCallBack(bool success) {
    if (!success) return;
    Unlock();
    Choose();
    P_GameManager::instance->SaveAllDataRequest();
    Receipts::ShowItem(helicopterData->nameKey, 1);
}

}  // namespace torvane
