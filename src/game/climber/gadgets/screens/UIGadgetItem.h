#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Button;
class Image;
struct Material;
class Text;
class UserGadget;

/// One gadget's tile on the choice screen. A tap takes the gadget along, or puts it back.
class UIGadgetItem final : public UIGroup {
public:
    static void Describe(Type<UIGadgetItem>& type);

    Ref<UserGadget> UserData() const { return m_userData; }
    /// A gadget that was given for this climb is equipped at once.
    void Init(Ref<UserGadget> gadget);
    /// Unless it is full, the count is left as it is shown.
    void RefreshDisplay(bool full);
    void SetDisable(bool value);
    void SetRecommended(bool recommended);
    /// While any tile may be had for free, what is in stock does not matter.
    void SetFreeCountActive(bool select);
    /// Whether a gadget given for free could go here: the tile may be chosen and its gadget is not packed yet.
    bool CanTakeFreeGadget() const;

    /// What a tutorial points at.
    Ref<Node> m_Background;

private:
    void OnEnable() override { RefreshDisplay(true); }

    void ButtonSelect();
    void ButtonAdd();
    void ButtonInfo();
    void ButtonDebugAdd();

    void TakeAsFreeGadget();
    void ToggleEquiped();
    void RefuseForLackOfStock() const;
    void ShowStockControls(bool count, bool add) const;

    Ref<Image> m_ImageRecommended;
    Ref<Node> m_UIGroupSelect;
    Ref<Node> m_UIGroupCount;
    Ref<Image> m_ImageSelectBorder;
    Ref<Image> m_ImageDisableMask;  // this is what keeps taps from a disabled tile
    Ref<Image> m_ImageLock;
    Ref<Text> m_TextCount;
    Ref<Text> m_TextName;
    Ref<Button> m_ButtonAdd;
    Ref<Image> m_ImageIcon;
    Ref<Node> m_IconFree;
    std::shared_ptr<const Material> m_GrayMaterial;
    Ref<UserGadget> m_userData;
    bool m_Disabled = false;  // locked, or of no use in this level
};

}  // namespace torvane
