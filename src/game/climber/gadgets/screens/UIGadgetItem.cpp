/*
 * Draws one gadget's tile and decides what a tap on it does. Init ties the tile to a UserGadget,
 * which holds the count and the equipped state; the handlers change that object and then call
 * RefreshDisplay to draw from it. ButtonSelect has three ways to go: the free gadget while the
 * shared ReadyToGetFreeGadget flag is up, a refusal when nothing is in stock, or a toggle. In a
 * test run tiles are never locked and the purchase and info screens stay closed to their buttons.
 */
#include "game/climber/gadgets/screens/UIGadgetItem.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/GadgetConfig.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"

namespace torvane {

class UIGadgetPurchasseScreen;
class UIGadgetSharePanel;

namespace {

constexpr float kEquipVolume = 2;
constexpr float kRefusalStartsAtSeconds = 0.3f;

bool IsTestRun() {
    return P_GameManager::m_RunningInEditorTestMode;
}

}  // namespace

REGISTER_COMPONENT(UIGadgetItem);

void UIGadgetItem::Describe(Type<UIGadgetItem>& type) {
    type.Extends<UIGroup>();
    type.Required("m_ImageRecommended", &UIGadgetItem::m_ImageRecommended);
    type.Required("m_UIGroupSelect", &UIGadgetItem::m_UIGroupSelect);
    type.Required("m_UIGroupCount", &UIGadgetItem::m_UIGroupCount);
    type.Required("m_ImageSelectBorder", &UIGadgetItem::m_ImageSelectBorder);
    type.Required("m_ImageDisableMask", &UIGadgetItem::m_ImageDisableMask);
    type.Required("m_ImageLock", &UIGadgetItem::m_ImageLock);
    type.Required("m_TextCount", &UIGadgetItem::m_TextCount);
    type.Required("m_TextName", &UIGadgetItem::m_TextName);
    type.Required("m_ButtonAdd", &UIGadgetItem::m_ButtonAdd);
    type.Required("m_ImageIcon", &UIGadgetItem::m_ImageIcon);
    type.Required("m_IconFree", &UIGadgetItem::m_IconFree);
    type.Required("m_GrayMaterial", &UIGadgetItem::m_GrayMaterial);
    type.Required("m_Background", &UIGadgetItem::m_Background);
    type.Operation("ButtonSelect", &UIGadgetItem::ButtonSelect);
    type.Operation("ButtonAdd", &UIGadgetItem::ButtonAdd);
    type.Operation("ButtonInfo", &UIGadgetItem::ButtonInfo);
    type.Operation("ButtonDebugAdd", &UIGadgetItem::ButtonDebugAdd);
}

void UIGadgetItem::Init(Ref<UserGadget> gadget) {
    m_userData = gadget;
    m_ImageIcon->SetPicture(gadget->Icon());
    if (const GadgetConfigItem* row = gadget->Config()) m_TextName->SetTerm(row->nameKey);
    // Both marks are cleared for the new gadget, so a lock or a recommendation has to be set after
    // Init, not before it.
    SetDisable(false);
    SetRecommended(false);
    if (gadget->ExtraCount() > 0) gadget->SetEquiped(true);
    if (IsTestRun()) gadget->SetCount(1);
    // SetDisable has already drawn the tile, but before the gadget was equipped and the test count
    // set, so it is drawn once more.
    RefreshDisplay(true);
}

void UIGadgetItem::RefreshDisplay(bool full) {
    if (!m_userData) return;

    // A stock of 3 shows the count and hides the add button; a stock of 0 does the reverse. A
    // partial refresh skips this, so what SetFreeCountActive has hidden stays hidden when a tile
    // is chosen.
    if (full) {
        m_TextCount->SetText(std::to_string(m_userData->Count()));
        ShowStockControls(m_userData->Count() > 0, m_userData->Count() <= 0);
    }
    const bool isFree = m_userData->ExtraCount() > 0;
    m_IconFree->SetActive(isFree);
    // A free gadget has its border even when it is not equipped, while the select group follows
    // the equipped state alone.
    m_ImageSelectBorder->SetEnabled(isFree || m_userData->Equiped());
    m_UIGroupSelect->SetActive(m_userData->Equiped());
}

// Passing true hides both the count and the add button. A full refresh, as in Init, SetDisable or
// OnEnable, brings back the one that fits the stock, so this call has to come after those.
void UIGadgetItem::SetFreeCountActive(bool select) {
    ShowStockControls(!select, !select);
}

void UIGadgetItem::ShowStockControls(bool count, bool add) const {
    // A locked tile says that it is locked, and nothing about a stock that cannot be taken.
    m_UIGroupCount->SetActive(count && !m_Disabled);
    m_ButtonAdd->GetNode().SetActive(add && !m_Disabled && LiveOpsManager::ShowIAP());
}

void UIGadgetItem::SetDisable(bool value) {
    m_Disabled = value && !IsTestRun();
    m_ImageDisableMask->GetNode().SetActive(m_Disabled);
    m_ImageLock->GetNode().SetActive(m_Disabled);
    m_ImageIcon->SetMaterial(m_Disabled ? m_GrayMaterial : nullptr);
    // The stock controls depend on m_Disabled, so the refresh must be a full one and come after
    // the flag is set.
    RefreshDisplay(true);
}

void UIGadgetItem::SetRecommended(bool recommended) {
    m_ImageRecommended->GetNode().SetActive(recommended);
}

void UIGadgetItem::ButtonSelect() {
    if (!m_userData) return;
    // The offer is checked before the stock, so a gadget with a count of 0 can still be taken for
    // free.
    if (P_GadgetManager::Instance->ReadyToGetFreeGadget) return TakeAsFreeGadget();
    m_userData->IsEmpty() ? RefuseForLackOfStock() : ToggleEquiped();
}

bool UIGadgetItem::CanTakeFreeGadget() const {
    return m_userData && !m_Disabled && !m_userData->Equiped();
}

void UIGadgetItem::TakeAsFreeGadget() {
    // A gadget that is already packed only brings up a message. The flag stays up, so the player
    // can still tap another tile.
    if (m_userData->Equiped()) {
        return UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
            .message = Global::Translate("FreeGadget_Got"), .button1 = Global::Translate("Button_OK")});
    }
    P_GadgetManager::SetPushedGadget(m_userData->Type());
    m_userData->SetEquiped(true);
    // With the flag down, the next tap on any tile is an ordinary one. GotFreeGadgetByAD runs
    // after this, when the gadget is already equipped.
    P_GadgetManager::Instance->ReadyToGetFreeGadget = false;
    P_GadgetManager::GotFreeGadgetByAD();
    RefreshDisplay(false);
}

void UIGadgetItem::ToggleEquiped() {
    // A gadget with an extra count cannot be put back: with ExtraCount 1 the result is true
    // whatever the state was. With ExtraCount 0 an equipped gadget becomes unequipped, and the
    // other way round.
    m_userData->SetEquiped(m_userData->ExtraCount() > 0 || !m_userData->Equiped());
    RefreshDisplay(false);
    SoundManager::Instance().PlayEvent(SFXLib::FX::ActivateGadget, GetNode(), kEquipVolume);
}

void UIGadgetItem::RefuseForLackOfStock() const {
    SoundManager& sounds = SoundManager::Instance();
    // The handle from PlayEvent goes straight to SeekEvent, so the sound begins 0.3 s in. Where
    // purchases are not shown, this sound is the whole answer to the tap.
    sounds.SeekEvent(sounds.PlayEvent(SFXLib::FX::MissionFailed, GetNode()), kRefusalStartsAtSeconds);
    if (LiveOpsManager::ShowIAP()) UIRoot::ShowSubMenu<UIGadgetPurchasseScreen>(m_userData);
}

void UIGadgetItem::ButtonAdd() {
    // A test run adds one to the stock directly, and a full refresh then swaps the add button for
    // the count.
    if (IsTestRun()) {
        m_userData->SetCount(m_userData->Count() + 1);
        return RefreshDisplay(true);
    }
    P_AnalyticsManager::ButtonClick("behavior.prop.Add");
    UIRoot::ShowSubMenu<UIGadgetPurchasseScreen>(m_userData);
}

void UIGadgetItem::ButtonInfo() {
    if (IsTestRun()) return;
    P_AnalyticsManager::GadgetInfo(m_userData->Type());
    UIRoot::ShowSubMenu<UIGadgetSharePanel>(GadgetData::TypeToId(m_userData->Type()));
}

void UIGadgetItem::ButtonDebugAdd() {
    m_userData->SetCount(m_userData->Count() + 1);
    // The save is asked for after the count has gone up, so that the new count can be part of it.
    P_GameManager::instance->SaveAllDataRequest();
    RefreshDisplay(true);
}

}  // namespace torvane
