#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class LevelData;
class Text;
class UIGadgetItem;
enum class AdResult;

/// Lets the player pick the gadgets to take on a climb, and earn one by watching an advert. It takes a level's id, or
/// nothing for the current level.
class UIChooseGadgetsScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIChooseGadgetsScreen>& type);

    void ButtonPlay();
    /// The free gadget has been chosen.
    void OnSelectGadget();
    void HideGadgetFreeOnTutorial() { ShowOffer(Offer::None); }

private:
    /// How far the offer of a free gadget has come.
    enum class Offer { None, CoolingDown, Open, Choosing, Taken };

    void InitSubMenu(const std::any& param) override;
    void OnUpdate() override;

    void ShowLevel(const LevelData& level) const;
    void MakeTiles(Ref<LevelData> level);

    void OfferFreeGadget();
    /// An advert for a free gadget would give nothing once every gadget of use here is packed.
    bool CanGiveFreeGadget() const;
    void ShowOffer(Offer offer);
    void ButtonWatchAD();
    void OnAdComplete(AdResult result);
    void TellOfNoFreeGadget();

    // The opening: the toolbar rises, the panel grows, and the tiles appear one by one.
    void RecordPos();
    void PlayAnima();
    void panelDx();
    void ChildAni();

    Ref<Text> m_TextPlayedTimes;
    Ref<Text> m_TextLevelName;
    std::vector<Ref<Node>> m_Anchors;
    Ref<UIGadgetItem> m_PrefabGadgetItem;
    Ref<Node> m_WatchAD;
    Ref<Node> m_SelectGadget;
    Ref<Node> m_finger;
    Ref<Node> m_GotGadget;
    Ref<Node> m_GotGadgetCD;
    Ref<Text> m_cdText;
    Ref<Node> UIGroup_toolBar;
    Ref<Node> UIGroup_toolBarC;
    Ref<Node> UIGroup_Panel;
    Ref<CanvasGroup> PanelCanvas;
    Ref<Node> GadgeList;

    std::string m_levelId;
    bool m_cd = false;
    std::vector<Ref<UIGadgetItem>> m_GadgetList;
    std::vector<Ref<CanvasGroup>> GadgeLL;
    size_t index = 0;  // of the next to appear
};

}  // namespace torvane
