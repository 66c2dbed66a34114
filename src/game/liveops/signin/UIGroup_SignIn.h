#pragma once

#include "game/liveops/signin/SignInParam.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Button;
struct ChestRewardConfig;
class DailyLoginItem;
struct HelicopterConfigItem;
struct PlayerSkinConfigItem;

/// The seven-day sign-in: a week of rewards, of which the player takes one a day. It takes a SignInParam.
///
/// It is a full screen, not a pop-up: the daily chest that leads here closes every pop-up as it goes.
class UIGroup_SignIn final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGroup_SignIn>& type);

    /// Takes today's reward.
    void GetAction();
    void ButtonClose() override;
    /// Hides the screen, and asks nothing else to go on.
    void ClosePanel() { SetActiveState(false); }

    void Init();
    void SetCurrentData();
    void PlayEffect();
    /// Grants today's rewards, and shows them growing out of the glow.
    void ShowItemIma();
    void SetGetText(const std::string& captionTerm);
    void UnlockSkin(PlayerSkinConfigItem& skin);
    void UnLoclkHelictor(HelicopterConfigItem& helicopter);

    const SignInParam& Param() const { return m_Param; }
    const DailyLoginConfigItem* CurrentItem() const { return CurrenItem; }

private:
    void InitSubMenu(const std::any& param) override;
    void Grant(const ChestRewardConfig& reward);
    int Index() const;

    SignInParam m_Param;
    std::vector<Ref<DailyLoginItem>> WeekItem;
    const DailyLoginConfigItem* CurrenItem = nullptr;
    Ref<DailyLoginItem> NextItem;
    Ref<Node> Effectgo;
    Ref<Button> GetGadgetButton;
    Ref<Node> Contanins;
};

}  // namespace torvane
