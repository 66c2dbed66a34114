/*
 * Keeps a line's words at one of its two ends by testing both places against the pickups on screen
 * each late update. Place measures the words where they stand, mirrors that rectangle to get the
 * other end, and calls PutAt only when the choice changes. m_IsAtLeft says which end was measured,
 * so it must agree with the anchors, and PutAt sets both together.
 */
#include "game/ui/level/UIBestLineWords.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {

REGISTER_COMPONENT(UIBestLineWords);

void UIBestLineWords::Describe(Type<UIBestLineWords>& type) {
    type.Field("m_Offset", &UIBestLineWords::m_Offset);
}

void UIBestLineWords::Place() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Text> text = GetComponent<Text>();
    const Ref<Node> line = GetNode().Parent();
    if (!camera || !text || !line) return;
    // The two ends mirror each other about the middle of the line.
    const Rect here = RectTransform::Of(GetNode()).ScreenRect(text->LinesRect());
    const float middle = RectTransform::Of(*line).ScreenRect().Center().x;
    // Mirroring x about the middle swaps the edges: with the middle at 500, words from 800 to 900
    // give a rectangle from 100 to 200.
    const Rect there{{2 * middle - here.max.x, here.min.y}, {2 * middle - here.min.x, here.max.y}};
    const Rect& right = m_IsAtLeft ? there : here;
    const Rect& left = m_IsAtLeft ? here : there;

    // While the right end is off the screen no pickups are gathered, and the words return to that
    // end.
    const bool isSeen = right.Overlaps({.max = Vec2(Screen::Size())});
    std::vector<Rect> pickups;
    if (isSeen) {
        for (const Ref<Pickup>& pickup : Scenes::FindComponents<Pickup>()) {
            const Bounds drawn = MeshRenderer::DrawnBounds(pickup->GetNode());
            if (pickup->m_PickupState == PickupState::NotCollected && !drawn.IsEmpty())
                pickups.push_back(camera->BoxToScreen(drawn));
        }
    }
    const auto liesOverOne = [&](const Rect& words) {
        return std::ranges::any_of(pickups, [&](const Rect& pickup) { return words.Overlaps(pickup); });
    };
    // Where there is one at both ends, the usual end will do.
    const bool toLeft = isSeen && liesOverOne(right) && !liesOverOne(left);
    if (toLeft != m_IsAtLeft) PutAt(toLeft);
}

void UIBestLineWords::PutAt(bool left) {
    m_IsAtLeft = left;
    RectTransform& rect = RectTransform::Of(GetNode());
    const Vec2 end(left ? 0 : 1, 0.5f);
    rect.SetAnchors({end, end});
    rect.SetPivot(end);
    // The offset points inward from either end: with x at 24 the words start 24 right of the left
    // end or stop 24 left of the right end.
    rect.SetAnchoredPosition({left ? m_Offset.x : -m_Offset.x, m_Offset.y});
    if (const Ref<Text> text = GetComponent<Text>()) text->SetAlignment({Vec2(end.x, 0.5f)});
}

}  // namespace torvane
