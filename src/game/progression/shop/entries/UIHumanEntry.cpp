/*
 * Shows one skin as unknown, for sale, owned or chosen, and handles taking and choosing it.
 * Initialise stores the config row that the other methods read and write, so it has to come first.
 * Buying sets the row's autoUnlock and then goes through ButtonClick like an ordinary choice, and
 * UpdateSelect redraws the entry from the row and the saved game's m_CurrentCharId.
 */
#include "game/progression/shop/entries/UIHumanEntry.h"

#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/save/GameData.h"
#include "game/progression/shop/Receipts.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {

REGISTER_COMPONENT(UIHumanEntry);

void UIHumanEntry::Describe(Type<UIHumanEntry>& type) {
    type.Extends<UIChoiceEntry>();
    type.Required("m_Know", &UIHumanEntry::m_Know);
    type.Required("m_Unknow", &UIHumanEntry::m_Unknow);
    type.Field("m_locName", &UIHumanEntry::m_locName);
    type.Field("m_locDesc", &UIHumanEntry::m_locDesc);
    type.Required("m_ChooseButton", &UIHumanEntry::m_ChooseButton);
    type.Required("m_buyButton", &UIHumanEntry::m_buyButton);
    type.Required("m_TextAndroid", &UIHumanEntry::m_TextAndroid);
    type.Operation("ButtonClick", &UIHumanEntry::ButtonClick);
    type.Operation("Buy", &UIHumanEntry::Buy);
}

void UIHumanEntry::Initialise(PlayerSkinConfigItem& skin) {
    m_item = &skin;
    id = skin.id;
    SetIconSprite(skin.SpriteIcon());
    SetTextNameTerm(skin.nameKey);
    ShowTerm(m_locName, skin.nameKey, UIFontSizeConsts::FS_SHOP_ITEM_TITLE);
    ShowTerm(m_locDesc, skin.descKey, UIFontSizeConsts::FS_SHOP_ITEM_DESCRIPTION);
    UpdateSelect();
}

void UIHumanEntry::SetUIVisible(bool visible) {
    SetActiveState(visible);
    SetIconActive(false);
}

bool UIHumanEntry::IsOwned() const {
    return m_item->autoUnlock;
}

void UIHumanEntry::UpdateSelect() {
    // Owning a skin makes it known, even where the row's know flag is unset.
    SetKnow(m_item->know || IsOwned());
    ShowState(id == Global::GameData()->m_CurrentCharId);
    SetBuy(IsOwned());
    m_TextAndroid->SetTerm(kCashPriceTerm);
}

void UIHumanEntry::SetKnow(bool known) {
    m_Know->SetActive(known);
    m_Unknow->SetActive(!known);
}

void UIHumanEntry::ShowState(bool chosen) {
    ShowChosenMarks(chosen);
    // Hidden once chosen, and also while unowned, when the buy button stands instead.
    m_ChooseButton->SetActive(!chosen && IsOwned());
}

void UIHumanEntry::SetBuy(bool owned) {
    m_buyButton->SetActive(!owned);
    SetPressable(owned);
}

void UIHumanEntry::ButtonClick() {
    if (!IsOwned()) return;
    Global::GameData()->m_CurrentCharId = id;
    OnActionClick.Raise(id);
    UpdateSelect();
}

void UIHumanEntry::Buy() {
    IsOwned() ? ButtonClick() : PurchaseCallBack(true);
}

void UIHumanEntry::PurchaseCallBack(bool success) {
    if (!success) return;
    m_item->autoUnlock = true;
    UICollectionScreen::UnlockEntry(CollectionTabPanelState::Human, id);
    // ButtonClick returns at once for a skin that isn't owned, so autoUnlock has to be set by now.
    ButtonClick();
    // Requested after the unlock and the choice, so that the save can include both.
    P_GameManager::instance->SaveAllDataRequest();
    Receipts::ShowItem(m_item->nameKey, 1);
}

}  // namespace torvane
