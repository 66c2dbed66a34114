/*
 * Fills a pop-up with one gadget's icon, texts and pictures, and turns the pictures over in an
 * endless loop when more than one slot is filled. Init does the filling and works out the page
 * count and content width from which StartCarousel builds its tweens. Showing and hiding go
 * through SetShown, which changes only the canvas group and leaves the loop alone.
 */
#include "game/liveops/signin/DailyLandingGadgetDetail.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/config/GadgetConfig.h"

namespace torvane {
namespace {

constexpr float kPageSeconds = 2;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(DailyLandingGadgetDetail);

void DailyLandingGadgetDetail::Describe(Type<DailyLandingGadgetDetail>& type) {
    using Self = DailyLandingGadgetDetail;
    type.Required("m_ImageIcon", &Self::m_ImageIcon);
    type.Required("m_TextTitle", &Self::m_TextTitle);
    type.Required("m_TextDesc", &Self::m_TextDesc);
    type.Required("m_ScrollRect", &Self::m_ScrollRect);
    type.Required("m_Pictures", &Self::m_Pictures);
    type.Field("_canvas", &Self::_canvas);
    type.State("m_count", &Self::m_count);
    type.Operation("showPanel", &Self::showPanel);
    type.Operation("ClosePanel", &Self::ClosePanel);
}

void DailyLandingGadgetDetail::OnStart() {
    ClosePanel();
}

void DailyLandingGadgetDetail::SetShown(bool shown) {
    // Looked up on first use, so showPanel also works before OnStart has run.
    if (!_canvas) _canvas = GetComponent<CanvasGroup>();
    _canvas->SetAlpha(shown ? 1 : 0);
    _canvas->SetInteractable(shown);
    // A panel at alpha 0 is unseen but still there, so it must stop blocking raycasts or it would
    // catch taps meant for what lies behind it.
    _canvas->SetBlocksRaycasts(shown);
}

void DailyLandingGadgetDetail::Init(const GadgetConfigItem& gadget) {
    m_ImageIcon->SetPicture(gadget.Icon());
    m_TextTitle->SetTerm(gadget.nameKey);
    m_TextDesc->SetTerm(gadget.descKey);
    m_ContentWidth = m_ScrollRect->GetRect().Width();

    const std::vector<std::shared_ptr<Texture>>& pictures = gadget.Pictures();
    m_count = 0;
    for (int slot = 0; slot < std::ssize(m_Pictures); ++slot) {
        const bool used = slot < std::ssize(pictures);
        if (used) {
            m_Pictures[slot]->SetPicture(pictures[slot]);
            ++m_count;
        }
        m_Pictures[slot]->GetNode().SetActive(used);
    }
    if (m_count > 1) StartCarousel();
}

void DailyLandingGadgetDetail::StartCarousel() {
    // A copy of the first page after the last lets the loop jump back unseen.
    Ref<Image> copy;
    if (m_count < std::ssize(m_Pictures)) {
        copy = m_Pictures[m_count];
    } else {
        // With every slot filled, the last one gives up its own picture to the copy: five slots
        // and five pictures leave four pages.
        copy = m_Pictures.back();
        m_count = static_cast<int>(m_Pictures.size()) - 1;
    }
    copy->SetPicture(m_Pictures.front()->Picture());
    copy->GetNode().SetActive(true);

    // The old loop has to end before the content goes back to 0, or it would go on moving it.
    m_Sequence.Kill();
    const Ref<Node> content = &m_ScrollRect->Content()->GetNode();
    content->SetLocalPosition(Vec3(0));
    const TweenSequence carousel(this);
    // With a width of 600 and three pages the stops are -600, -1200 and -1800. The last stop shows
    // the copy, so the restart at 0 looks the same.
    for (int page = 1; page <= m_count; ++page) {
        carousel.AppendPause(kPageSeconds);
        carousel.Append(
            Tweens::MoveLocalX(content, -m_ContentWidth * static_cast<float>(page), kTurnSeconds).Snapped());
    }
    carousel.SetLoops(kForever);
    m_Sequence = carousel;
}

}  // namespace torvane
