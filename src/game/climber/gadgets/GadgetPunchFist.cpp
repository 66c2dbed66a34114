/*
 * Flies a glove in two straight legs: Punch sends it to the target's position, then the end of
 * that tween reports the hit and starts Extend. Removal hangs on the animation's "end" event and
 * not on the tweens.
 */
#include "game/climber/gadgets/GadgetPunchFist.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"

namespace torvane {
namespace {

constexpr char K_ANIM_PUNCH[] = "Punch";
constexpr float kDepth = -1;  // just in front of the animals

}  // namespace

REGISTER_COMPONENT(GadgetPunchFist);

void GadgetPunchFist::Describe(Type<GadgetPunchFist>& type) {
    type.Required("m_animator", &GadgetPunchFist::m_animator);
    type.Field("time", &GadgetPunchFist::time);
    type.Field("distance", &GadgetPunchFist::distance);
    type.Operation("OnFrameEvent", &GadgetPunchFist::OnFrameEvent);
}

void GadgetPunchFist::Punch(const Node& target, std::function<void()> onPunched) {
    Node& fist = GetNode();
    // The target's place is fixed here, so a target that moves during the flight is not followed.
    // Both ends share one depth, which keeps the direction flat.
    m_end = WithZ(target.Position2D(), kDepth);
    fist.SetPosition(WithZ(fist.Position2D(), kDepth));
    normal = Normalized(m_end - fist.Position());
    m_animator->GetNode().LookAt(m_end);

    Tweens::Move(fist, m_end, time).SetEase(Ease::Linear).OnComplete(this, [this, onPunched = std::move(onPunched)] {
        onPunched();
        Extend();
    });
    m_animator->Play(K_ANIM_PUNCH);
}

void GadgetPunchFist::Extend() {
    if (m_pfx) {
        m_pfx->GetNode().SetPosition(m_end);
        m_pfx->Play();
    }
    // From (0, 0) to a target at (3, 4) the direction is (0.6, 0.8), so a distance of 10 ends at
    // (9, 12).
    Tweens::Move(GetNode(), m_end + normal * distance, time).SetEase(Ease::Linear);
}

void GadgetPunchFist::OnFrameEvent(const std::string& key) {
    if (key == "end") AutoDestroy();
}

}  // namespace torvane
