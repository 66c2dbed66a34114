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

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

/// What the pickup draws, on the screen; empty when it draws nothing.
Rect OnScreen(Pickup& pickup, const Camera& camera) {
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Ref<MeshRenderer>& renderer : pickup.GetNode().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 screen = XY(camera.WorldToScreen(point));
            area.min = glm::min(area.min, screen);
            area.max = glm::max(area.max, screen);
        }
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
    const RectTransform& rect = RectTransform::Of(GetNode());
    const Rect lines = text->LinesRect();
    const Vec2 a = rect.LocalToScreen(lines.min);
    const Vec2 b = rect.LocalToScreen(lines.max);
    const Rect words{glm::min(a, b), glm::max(a, b)};
    if (!Overlap(words, {.max = Vec2(Screen::Size())})) return false;
    for (const Ref<Pickup>& pickup : Scenes::FindComponents<Pickup>()) {
        if (pickup->m_PickupState == PickupState::NotCollected && Overlap(words, OnScreen(*pickup, *camera)))
            return true;
    }
    return false;
}

}  // namespace torvane
