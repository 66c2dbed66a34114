/*
 * Declares the start screen, which keeps the coin count as a number and as optional text.
 * SetCoinNum updates both, while SetCoinNumText changes the text alone.
 */
#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class LimitlevelTip;
class Text;
class UIMissionListView;

/// Lies over a level until the first shot of the rope, which it lets through.
class UIGameStart final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGameStart>& type);

    void Open();
    void Close();
    void SetParent(Ref<Node> parent);
    void SubmitActivedGadgets() {}

    int CoinNum() const { return m_coinNum; }
    void SetCoinNum(int coins);
    // Gives what the text shows now, or "0" when there is no text, whatever m_coinNum holds.
    std::string CoinNumText() const;
    void SetCoinNumText(std::string text);

private:
    void OnStart() override;
    void InitSubMenu(const std::any& param) override;

    void ShowMissions();
    void OnStartedClimbingMountain() { Close(); }
    void OnDialogFinished();

    Ref<Node> m_missionAnchor;
    Ref<Text> m_textCoinNum;
    Ref<LimitlevelTip> m_PreLimitlevelTip;

    // Made on the first need in Endless mode, then kept and reused.
    Ref<UIMissionListView> m_missionList;
    int m_coinNum = 0;
};

}  // namespace torvane
