#pragma once

#include "game/progression/shop/entries/UIChoiceEntry.h"

namespace torvane {

class Button;
struct HelicopterConfigItem;

/// The shop's entry for a helicopter. One with a product id is offered for cash, and any other for coins.
class UIHelicopterEntry final : public UIChoiceEntry {
public:
    static void Describe(Type<UIHelicopterEntry>& type);

    void Initialise(HelicopterConfigItem& helicopter);
    void Reflush() { Initialise(*helicopterData); }
    void UnChoose() { ShowState(false); }
    /// Chooses it, or asks for its price in coins.
    void ButtonOnClick();
    /// Chooses it, or takes it without coins.
    void Buy();

    std::string m_Id;

private:
    bool IsOwned() const;
    void RegisterTutorialTarget();
    void UpdateSelect();
    void ShowState(bool chosen);
    void Choose();
    void Unlock();
    void UnlockHelicopter();
    void PurchaseCallBack(bool success);

    Ref<Text> m_localize;
    Ref<Text> m_localizeDes;
    Ref<Button> m_ButtonBuyConsumable;
    Ref<Node> m_ChooseBtnText;
    Ref<Node> m_LockBtnText;
    Ref<Text> m_TextCoinPrice;
    Ref<Node> m_CashButton;
    Ref<Text> m_TextConsumableCashCost;

    HelicopterConfigItem* helicopterData = nullptr;
};

}  // namespace torvane
