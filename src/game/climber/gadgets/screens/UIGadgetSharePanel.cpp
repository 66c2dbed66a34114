/*
 * Explains one gadget with an icon, texts and a strip of pictures that slides by itself.
 * InitSubMenu looks the gadget up by its id, fills the picture slots and, for two pictures or
 * more, calls StartCarousel, which builds an endless tween on the scroll content. Both use
 * m_count: first as the number of pictures filled, then as the number of slides in a round.
 */
#include "game/climber/gadgets/screens/UIGadgetSharePanel.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/config/GadgetConfig.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {
namespace {

constexpr float kSecondsOnPage = 2;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIGadgetSharePanel);

void UIGadgetSharePanel::Describe(Type<UIGadgetSharePanel>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_ImageIcon", &UIGadgetSharePanel::m_ImageIcon);
    type.Required("m_TextTitle", &UIGadgetSharePanel::m_TextTitle);
    type.Required("m_TextDesc", &UIGadgetSharePanel::m_TextDesc);
    type.Field("m_TextUnlock", &UIGadgetSharePanel::m_TextUnlock);
    type.Required("m_ScrollRect", &UIGadgetSharePanel::m_ScrollRect);
    type.Required("m_Pictures", &UIGadgetSharePanel::m_Pictures);
    type.Operation("ButtonShare", &UIGadgetSharePanel::ButtonShare);
}

void UIGadgetSharePanel::InitSubMenu(const std::any& param) {
    // The parameter must hold a std::string, or any_cast throws. An id without a config row is
    // logged, and the panel is left as it was.
    const GadgetConfigItem* row = Global::GetGadgetConfig(std::any_cast<std::string>(param));
    if (!row) return Log::Error("There is no gadget {} to explain", std::any_cast<std::string>(param));

    m_ImageIcon->SetPicture(row->Icon());
    m_TextTitle->SetTerm(row->nameKey);
    m_TextDesc->SetTerm(row->descKey);
    if (m_TextUnlock) m_TextUnlock->GetNode().SetActive(false);

    // Five pictures for four slots show four; three pictures leave the fourth slot hidden, so that
    // it cannot show one from an earlier gadget.
    m_count = std::min(row->Pictures().size(), m_Pictures.size());
    for (size_t i = 0; i < m_Pictures.size(); ++i) {
        m_Pictures[i]->GetNode().SetActive(i < m_count);
        if (i < m_count) m_Pictures[i]->SetPicture(row->Pictures()[i]);
    }
    // The former carousel has to stop before the strip is put back to its start, or it would go on
    // moving it.
    m_Sequence.Kill();
    m_ScrollRect->Content()->GetNode().SetLocalPosition(Vec3(0));
    if (m_count > 1) StartCarousel();
}

void UIGadgetSharePanel::StartCarousel() {
    // The strip ends as it begins, so the jump back is not seen.
    m_count = std::min(m_count, m_Pictures.size() - 1);
    m_Pictures[m_count]->SetPicture(m_Pictures.front()->Picture());
    m_Pictures[m_count]->GetNode().SetActive(true);

    // One page is as wide as the scroll view.
    m_ContentWidth = RectTransform::Of(m_ScrollRect->GetNode()).Width();
    const TweenSequence carousel(this);
    // With a width of 600 and an m_count of 3, the strip goes to -600, -1200 and -1800, where the
    // copy of the first picture is. Each page takes 2 s of rest and 0.5 s of sliding, so a round
    // lasts 7.5 s.
    for (size_t page = 1; page <= m_count; ++page) {
        const float x = -m_ContentWidth * static_cast<float>(page);
        carousel.AppendPause(kSecondsOnPage)
            .Append(Tweens::MoveLocalX(m_ScrollRect->Content()->GetNode(), x, kSlideSeconds).Snapped());
    }
    // The sequence never ends by itself, so it is kept for InitSubMenu to kill when another gadget
    // is shown.
    m_Sequence = carousel.SetLoops(kForever);
}

void UIGadgetSharePanel::ButtonShare() {
    P_AnalyticsManager::CustomEvent("GadgetShowShare");
    P_PelqoSDKManager::GetInstance().PelqoShare("Torvane", "");
}

}  // namespace torvane
