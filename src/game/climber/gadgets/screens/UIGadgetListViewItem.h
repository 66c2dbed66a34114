#pragma once

#include "engine/scene/Component.h"
#include "game/climber/gadgets/GadgetType.h"

namespace torvane {

class Button;
class Image;
class Text;
class UserGadget;

/// One gadget's row in the list for a slot.
class UIGadgetListViewItem final : public Component {
public:
    static void Describe(Type<UIGadgetListViewItem>& type);

    void Init(Ref<UserGadget> gadget) { m_data = gadget; }
    void SetParent(Ref<Node> parent);
    /// Greys the row of a gadget that is of no use in this level.
    void ChangeBackgroundColor(bool isUsable);
    void UpdateView();

    std::function<void(GadgetType)> onSelected;
    std::function<void(GadgetType)> onAddCount;

private:
    void OnStart() override;
    void OnEnable() override { UpdateView(); }

    void OnClickSelectButton();
    void OnClickAddButton();
    void OnCountChange(GadgetType type, int count);

    Ref<Button> m_selectButton;
    Ref<Button> m_addButton;
    Ref<Image> m_selectOutline;
    Ref<Image> m_background;
    Ref<Text> m_textCount;
    Ref<Text> m_textName;
    Ref<Image> m_iconImage;
    Color m_usableColor;
    Ref<UserGadget> m_data;
};

}  // namespace torvane
