#pragma once

#include "engine/anim/Tween.h"
#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Animator;
class EndlessBoxPFX;
class Image;
class LineRenderer;
class ParticleSystem;
class Text;
class UIGetgadgetItem;
enum class AdResult;

/// The reward chest. A helicopter flies a box in on two ropes and drops it; the box opens, and the gadgets and coins
/// inside come out on tiles and are granted. It serves the daily chest on the map, the box of a time-limit level and,
/// graded by the height reached, the chest at the end of an endless climb. It takes a GadgetPanelParam.
///
/// It is a pop-up over whatever screen waits for it, and a backdrop keeps taps from that screen.
class UIGetGadget final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGetGadget>& type);

    static inline Event<> OnGedgatShow;
    static inline Event<> OnGedgatClose;

    /// The daily chest's contents: two or three draws, gadgets alone, which is never empty unless the chest has none.
    static std::vector<ChestRewardConfig> GetRewardList();

    void ButtonOpen();
    void Button_Next();
    void PlayAd();
    void Button_Endless_Open();
    void Button_Endless_Double();
    void OnAnimEvent(const std::string& key);

private:
    void InitSubMenu(const std::any& param) override;
    void OnUpdate() override;

    void Init();
    void SetUpLimitLevel();
    void SetUpDaily();
    void SetUpEndless();
    void ResetBox();
    void TakeRopesFrom(Node& helicopter, float width);
    void DrawRope(LineRenderer& line, const Node& anchor) const;
    void DropBox();

    Sequence CR_CutSequence();
    void DailyCut();
    Sequence CR_Shake();
    Sequence CR_Sparkle();
    Sequence CR_OpenDaily();
    Sequence CR_RewardPanel();
    Sequence CR_Grade(std::string grade, std::vector<int> metres);
    Sequence CR_ShowOpenGroup();
    void ShowMetres(const std::vector<int>& metres, size_t index);

    /// Counts each gadget once and grants it; the coin tile, if any, comes last.
    void FillLayout();
    void AddGadget(std::span<const ChestRewardConfig> gadgets) const;
    void GrantCoins() const;
    void OnDoubleAdvert(AdResult result);
    void OnDailyAdvert(AdResult result);
    std::vector<Ref<UIGetgadgetItem>> Tiles() const;
    bool HasCoins() const { return m_param.coinCount > 0; }

    GadgetPanelParam m_param;

    std::vector<Ref<Node>> m_Helicopterlist;
    Ref<Node> m_Helicopter_Dailylogin;
    Ref<Node> m_currentHelicopet;
    Ref<Node> m_Box;
    Ref<Node> m_BoxParent;
    Ref<Animator> m_BoxAC;
    Ref<Animator> m_BoxAC_Dailylogin;
    Ref<Animator> m_currentAC;
    Ref<Animator> m_Animator;
    Ref<LineRenderer> m_Line1;
    Ref<LineRenderer> m_Line2;
    Ref<Node> m_lineStartPos;
    Ref<Node> m_anchor1;
    Ref<Node> m_anchor2;

    Ref<Node> m_GadgetPanel;
    Ref<Node> m_Image_circle;
    Ref<Node> m_Image_circle2;
    std::vector<Ref<Node>> m_Layout;  // layout k holds k + 1 tiles
    Ref<Node> m_currrntLayout;

    Ref<UIGroup> m_Button_Next;
    Ref<UIGroup> m_Button_Daily;
    Ref<Node> m_Button_Ad;
    Ref<Node> m_Button_Bigmap;
    Ref<Node> m_Button_Litmap;

    Ref<Node> m_Text_Game;
    Ref<Node> m_Text_Daily;
    Ref<Node> GameBg;
    Ref<Node> DailyLonginBg;
    Ref<ParticleSystem> Daily_vfx;

    Ref<Node> m_EndlessPanel;
    Ref<Node> m_Endless_Box;
    Ref<UIGroup> m_Endless_Open;
    Ref<Animator> m_Animator_Endless;
    Ref<EndlessBoxPFX> boxPFX;
    Ref<Text> m_Text_Mountain;
    Ref<Text> m_Text_Current;
    Ref<Text> m_Text_Best;
    Ref<Node> m_EndlessDoubleAD;

    bool m_isOnChestOpenAnimation = false;
    bool waitAnimation = false;
};

}  // namespace torvane
