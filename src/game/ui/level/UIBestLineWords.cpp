#include "game/ui/level/UIBestLineWords.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {
namespace {

/// What the pickup draws, on the screen; empty when it draws nothing.
Rect OnScreen(Pickup& pickup, const Camera& camera) {
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Ref<MeshRenderer>& renderer : pickup.GetNode().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        const Rect drawn = camera.BoxToScreen(renderer->WorldBounds());
        area = {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)};
    }
    return area;
}

}  // namespace

REGISTER_COMPONENT(UIBestLineWords);

void UIBestLineWords::Describe(Type<UIBestLineWords>& type) {
    type.Field("m_Offset", &UIBestLineWords::m_Offset);
}

void UIBestLineWords::Place() {
    PutAt(false);
    if (LiesOverAPickup()) {
        PutAt(true);
        // Where there is one at both ends, the usual end will do.
        if (LiesOverAPickup()) PutAt(false);
    }
}

void UIBestLineWords::PutAt(bool left) {
    m_IsAtLeft = left;
    RectTransform& rect = RectTransform::Of(GetNode());
    const Vec2 end(left ? 0 : 1, 0.5f);
    rect.SetAnchors({end, end});
    rect.SetPivot(end);
    rect.SetAnchoredPosition({left ? m_Offset.x : -m_Offset.x, m_Offset.y});
    if (const Ref<Text> text = GetComponent<Text>()) text->SetAlignment({Vec2(end.x, 0.5f)});
}

bool UIBestLineWords::LiesOverAPickup() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Text> text = GetComponent<Text>();
    if (!camera || !text) return false;
    const Rect words = RectTransform::Of(GetNode()).ScreenRect(text->LinesRect());
    if (!words.Overlaps({.max = Vec2(Screen::Size())})) return false;
    for (const Ref<Pickup>& pickup : Scenes::FindComponents<Pickup>()) {
        if (pickup->m_PickupState == PickupState::NotCollected && words.Overlaps(OnScreen(*pickup, *camera)))
            return true;
    }
    return false;
}

}  // namespace torvane
