#pragma once

#include "engine/anim/Tween.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Image;
class ScrollView;
class Text;

/// Explains one gadget, in words and in pictures that slide by. It takes the gadget's id, as a std::string.
class UIGadgetSharePanel final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGadgetSharePanel>& type);

private:
    void InitSubMenu(const std::any& param) override;
    void OnPreSubMenuClose() override { m_Sequence.Kill(); }

    void StartCarousel();
    void ButtonShare();

    Ref<Image> m_ImageIcon;
    Ref<Text> m_TextTitle;
    Ref<Text> m_TextDesc;
    Ref<Text> m_TextUnlock;
    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<Image>> m_Pictures;
    float m_ContentWidth = 0;  // of one page
    size_t m_count = 0;        // pages, without the copy of the first
    Tween m_Sequence;
};

}  // namespace torvane
