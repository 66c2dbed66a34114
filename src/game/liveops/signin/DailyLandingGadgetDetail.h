#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace torvane {

class CanvasGroup;
class Image;
class ScrollView;
class Text;
struct GadgetConfigItem;

/// The pop-up that tells what a gadget does, with its pictures turning over one by one.
class DailyLandingGadgetDetail final : public Component {
public:
    static void Describe(Type<DailyLandingGadgetDetail>& type);

    void Init(const GadgetConfigItem& gadget);
    void showPanel() { SetShown(true); }
    void ClosePanel() { SetShown(false); }

    int PagesInUse() const { return m_count; }

private:
    void OnStart() override;
    void StartCarousel();
    void SetShown(bool shown);

    Ref<Image> m_ImageIcon;
    Ref<Text> m_TextTitle;
    Ref<Text> m_TextDesc;
    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<Image>> m_Pictures;
    float m_ContentWidth = 0;
    int m_count = 0;
    Tween m_Sequence;
    Ref<CanvasGroup> _canvas;
};

}  // namespace torvane
