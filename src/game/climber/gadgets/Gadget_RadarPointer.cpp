/*
 * Picks the nearest uncollected pickup at every physics step and points the climber to it. The
 * pickup list comes from PickupAssetManager, once in a normal level and by event in an endless
 * one. OnPhysicsStep turns the arrow, changes the beeping when the distance crosses into another
 * band, and places the marker on the screen's edge. With no target, Hide silences and conceals the
 * lot, and resets the style so that the next target starts the beeping afresh.
 */
#include "game/climber/gadgets/Gadget_RadarPointer.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/gadgets/screens/UIGadgetRadar.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/ui/level/Hud.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupAssetManager.h"

namespace torvane {
namespace {

using FXStyle = Gadget_RadarPointer::FXStyle;

constexpr Vec3 kInFrontOfRock{0, 0, -3};
constexpr float kRange = 999;
// Has to stay above kRange, so that a missing node can never win the search for the nearest.
constexpr float kNoDistance = 9999;
constexpr float kBeepSeconds = 0.5f;
/// The beep's sound takes its pitch from a distance, which is reckoned from the time between beeps.
constexpr float kDistancePerSecond = 4;
constexpr float kMarkerInset = 50;  // canvas units

// The bounds belong to the farther band: 19.9 is Near, 20 is Middle, and 45 is Far, which has no
// beep.
FXStyle StyleAt(float distance) {
    if (distance < Gadget_RadarPointer::K_DISTENCE_NEAR) return FXStyle::Near;
    return distance < Gadget_RadarPointer::K_DISTENCE_MID ? FXStyle::Middle : FXStyle::Far;
}

/// Carries a point near the middle of a rectangle out to its edge.
Vec2 ToEdge(Vec2 point, Vec2 halfSize) {
    // The corner takes the point's signs, so both ratios below are positive or zero, and the
    // larger one tells which side is met first. For the point (10, 2) and the half size (400,
    // 200), 0.025 beats 0.01, so the right side is met, at (400, 2 * 390 / 10) = (400, 78).
    const Vec2 corner{point.x > 0 ? halfSize.x : -halfSize.x, point.y > 0 ? halfSize.y : -halfSize.y};
    // The exact middle has no direction and would divide by zero below. It goes to the middle of
    // the left side, as an x of zero takes the negative corner.
    if (point == Vec2(0)) return {corner.x, 0};
    if (point.x / corner.x >= point.y / corner.y) return {corner.x, point.y * (corner.x - point.x) / point.x};
    return {point.x * (corner.y - point.y) / point.y, corner.y};
}

}  // namespace

REGISTER_COMPONENT(Gadget_RadarPointer);

void Gadget_RadarPointer::Describe(Type<Gadget_RadarPointer>& type) {
    type.Field("m_beepSFXIntervalMiddle", &Gadget_RadarPointer::m_beepSFXIntervalMiddle);
    type.Field("m_beepSFXIntervalNear", &Gadget_RadarPointer::m_beepSFXIntervalNear);
    type.Required("m_pointer", &Gadget_RadarPointer::m_pointer);
    type.Required("m_scannerPS", &Gadget_RadarPointer::m_scannerPS);
    type.Required("m_animator", &Gadget_RadarPointer::m_animator);
    type.Field("m_group", &Gadget_RadarPointer::m_group);
    type.State("m_target", &Gadget_RadarPointer::m_target);
}

void Gadget_RadarPointer::Init(Ref<PlayerController> pc) {
    GadgetBase::Init(pc);
    m_playerObject = pc->GetNode();
    SetParent(*pc);
    // A local position counts from the parent, so this comes after SetParent.
    GetNode().SetLocalPosition(kInFrontOfRock);

    const GameMode mode = LevelManager::instance->m_GameMode;
    if (mode == GameMode::Endless)
        PickupAssetManager::OnPickupUpdate.Subscribe(this, &Gadget_RadarPointer::OnPickupUpdate);
    // Reads the list once, as a normal level gets no subscription. It may call Hide before the
    // marker has been looked up, which is why Hide checks m_radarPanel.
    if (mode == GameMode::Normal) OnPickupUpdate(PickupAssetManager::Pickups());
    FindMarkerOnHud();
}

// Reuses a marker that is already under the HUD before making one, and leaves it closed until a
// step needs it. Without a HUD nothing is set, and ScreenPickUp fetches the marker later.
void Gadget_RadarPointer::FindMarkerOnHud() {
    const Ref<Hud> hud = UIRoot::FindInChild<Hud>();
    if (!hud) return;

    m_radarPanel = UIRoot::FindInChild<UIGadgetRadar>(hud->GetNode());
    if (!m_radarPanel) m_radarPanel = UIRoot::CurrentSceneMenu()->CreateInstance<UIGadgetRadar>(hud->GetNode());
    if (m_radarPanel) m_radarPanel->ClosePanel();
}

void Gadget_RadarPointer::Dispose() {
    GadgetBase::Dispose();
    PickupAssetManager::OnPickupUpdate.UnsubscribeAll(this);
    StopSFX();
    m_pickUps.clear();
    m_available = m_isPlayingSFX = false;
    m_playerObject = m_target = nullptr;
}

void Gadget_RadarPointer::OnPickupUpdate(const std::vector<Ref<Pickup>>& pickups) {
    if (pickups.empty()) return Hide();
    m_pickUps = pickups;
    Show();
}

float Gadget_RadarPointer::GetDistance(const Ref<Node>& a, const Ref<Node>& b) {
    return a && b ? Distance(a->Position(), b->Position()) : kNoDistance;
}

Ref<Node> Gadget_RadarPointer::UpdateTarget() const {
    Ref<Node> nearest;
    if (!m_playerObject) return nearest;
    float shortest = kRange;
    for (const Ref<Pickup>& pickup : m_pickUps) {
        // A listed pickup may be gone or collected by now, so each is checked again at every step.
        if (!pickup || pickup->m_PickupState != PickupState::NotCollected) continue;
        const float distance = GetDistance(pickup->GetNode(), m_playerObject);
        // At equal distances the earlier pickup in the list keeps its place. A pickup at 999 or
        // more is not taken at all.
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = pickup->GetNode();
    }
    return nearest;
}

void Gadget_RadarPointer::OnPhysicsStep() {
    m_target = UpdateTarget();
    // The exchange keeps the last step's answer, so Show runs just when a target turns up after a
    // step without one.
    const bool wasAvailable = std::exchange(m_available, bool(m_target));
    if (!m_available) return Hide();
    if (!wasAvailable) Show();

    const Vec3 toTarget = m_target->Position() - m_pointer->Position();
    const Vec2 direction = Normalized(XY(toTarget));
    m_pointer->SetRotation(LookRotation(WithZ(direction)));
    // PlayFX restarts the beeping, so calling it at every step would cut each beep off before it
    // sounded. It runs on a change of band alone.
    if (const FXStyle style = StyleAt(Length(toTarget)); style != m_style) PlayFX(style);
    ScreenPickUp(direction);
}

void Gadget_RadarPointer::Hide() {
    SetShown(false);
    StopAllFX();
    if (m_radarPanel) m_radarPanel->ClosePanel();
}

void Gadget_RadarPointer::SetShown(bool shown) const {
    m_pointer->SetActive(shown);
    if (m_group) m_group->SetActiveState(shown);
    m_player->m_GadgetInPlayer->ShowGadgetRadar(shown);
}

// Beeping

void Gadget_RadarPointer::PlayFX(FXStyle style) {
    m_style = style;
    m_beeping.Stop();
    if (style == FXStyle::Near) PlayRadarSFX(m_beepSFXIntervalNear);
    if (style == FXStyle::Middle) PlayRadarSFX(m_beepSFXIntervalMiddle);
}

void Gadget_RadarPointer::PlayRadarSFX(float interval) {
    // The sequence may have been stopped in mid-beep, before it reached its own StopSFX, so the
    // old sound is ended here.
    StopSFX();
    m_beeping = StartSequence(OnPlayingRadarSFX(interval));
}

Sequence Gadget_RadarPointer::OnPlayingRadarSFX(float interval) {
    const float beep = std::min(interval, kBeepSeconds);
    m_isPlayingSFX = true;
    while (m_isPlayingSFX) {
        // The silence comes first, then the beep, and the two add up to the interval: 2.2 seconds
        // are 1.7 of silence and 0.5 of beep. An interval under half a second is all beep.
        co_await Seconds(interval - beep);
        sfx = SoundManager::Instance().PlayEvent(SFXLib::FX::Gadgets_RadarBeep, GetNode());
        SoundManager::Instance().UpdateEventParameter(sfx, {"distance", interval * kDistancePerSecond});
        m_animator->Rewind();
        co_await Seconds(beep);
        StopSFX();
    }
}

void Gadget_RadarPointer::StopAllFX() {
    m_isPlayingSFX = false;
    // None starts no new beeping, and it differs from what StyleAt returns, so the next target
    // always counts as a change.
    PlayFX(FXStyle::None);
    m_scannerPS->GetNode().SetActive(false);
    StopSFX();
}

void Gadget_RadarPointer::StopSFX() {
    if (sfx != SoundHandle::None) SoundManager::Instance().StopEvent(std::exchange(sfx, {}), true);
}

// The marker

void Gadget_RadarPointer::ScreenPickUp(Vec2 direction) {
    if (!m_radarPanel) m_radarPanel = UIRoot::GetCommonUI<UIGadgetRadar>("UIGadgetRadar", "UI/Gadgets/UIGadgetRadar");
    if (IsInCamera(*m_target)) return m_radarPanel->ClosePanel();

    // The interface's camera looks at the world's origin, so it sees a direction as a point near the canvas's middle.
    const RectTransform& canvas = RectTransform::Of(UIRoot::Instance->GetNode());
    const Vec2 onScreen = XY(UIRoot::CurrentCamera()->WorldToScreen(WithZ(direction)));
    // The inset is taken off each half, so a canvas of 1000 by 600 keeps the marker within 450 and
    // 250 of the middle.
    const Vec2 halfSize = canvas.Size() / 2.0f - kMarkerInset;
    m_ScreenX = halfSize.x;
    m_ScreenY = halfSize.y;
    const Vec2 spot = ToEdge(canvas.ScreenToLocal(onScreen).value_or(Vec2(0)), halfSize);
    m_radarPanel->ShowPanel(spot.x, spot.y);
}

bool Gadget_RadarPointer::IsInCamera(Node& object) {
    // Asked at every step, mostly of the same pickup, whose renderers are listed once while the scenes keep their
    // shape. Of a node's renderers, its first stands for it.
    return std::ranges::any_of(
        *object.GetKeptComponentsInChildren<MeshRenderer>(), [](const Ref<MeshRenderer>& renderer) {
            return renderer && renderer->IsVisible() && renderer->GetNode().GetComponent<MeshRenderer>() == renderer;
        });
}

}  // namespace torvane
