/*
 * Runs one bubble from first growth to removal. Init parents it to the climber and starts
 * OnBubbleGrowing, a sequence that swells it frame by frame, holds it, pops it and then cleans it
 * up. Two collision paths run beside that sequence: the first report from PhysicalObject reveals
 * the m_ball marker, and the bubble's own contact with scenery ends it early once it is fully
 * grown. Either ending leads to Clean, and Dispose releases the sound and the marker.
 */
#include "game/climber/gadgets/Gadget_InflatingZorbBall.h"

#include "engine/particles/ParticleSystem.h"
#include "game/climber/PlayerController.h"
#include "game/presentation/audio/SFXLib.h"

namespace torvane {

REGISTER_COMPONENT(Gadget_InflatingZorbBall);

void Gadget_InflatingZorbBall::Describe(Type<Gadget_InflatingZorbBall>& type) {
    using Self = Gadget_InflatingZorbBall;
    type.Required("m_ball", &Self::m_ball);
    type.Required("m_shieldFX", &Self::m_shieldFX);
    type.Required("m_popFX", &Self::m_popFX);
    type.Field("m_TimeTakenToExpand", &Self::m_TimeTakenToExpand);
    type.Field("m_TimeProtectedFor", &Self::m_TimeProtectedFor);
    type.Field("m_TimeToFadeOutVFX", &Self::m_TimeToFadeOutVFX);
    type.Field("m_maxSize", &Self::m_maxSize);
    type.Field("m_initSize", &Self::m_initSize);
    type.Field("m_growingSpeed", &Self::m_growingSpeed);
    type.State("m_isBubbleGrowing", &Self::m_isBubbleGrowing);
    type.State("m_isBubbleComplete", &Self::m_isBubbleComplete);
}

void Gadget_InflatingZorbBall::OnCreate() {
    PhysicalObject::onGetCollision2D.Subscribe(this, &Gadget_InflatingZorbBall::onGetCollision2D);
}

void Gadget_InflatingZorbBall::Init(Ref<PlayerController> pc) {
    GadgetBase::Init(pc);
    m_ball->SetParent(pc->GetNode().Parent());
    SetParent(*pc);
    GetNode().SetName("Gadget_InflatingZorbBall");
    m_sfxBubble = SoundManager::Instance().PlayEvent(SFXLib::FX::Gadgets_InflatableBallInflate, GetNode());
    m_shieldFX->GetNode().SetActive(true);
    StartSequence(OnBubbleGrowing());
}

Sequence Gadget_InflatingZorbBall::OnBubbleGrowing() {
    m_isBubbleGrowing = true;
    // Grows once a frame until the size passes the limit, and clamps that last step. With the
    // defaults 0.1, 0.08 and 1, the eleventh frame gives 0.98 and the twelfth 1.06, which is shown
    // as 1.
    for (float size = m_initSize; m_isBubbleGrowing;) {
        size += m_growingSpeed;
        m_isBubbleGrowing = size <= m_maxSize;
        SetSize(std::min(size, m_maxSize));
        co_await NextFrame();
    }
    co_await Seconds(m_TimeTakenToExpand);

    // From here on a touch of the scenery ends the bubble. The flag stays up through the pop as
    // well.
    m_isBubbleComplete = true;
    co_await Seconds(m_TimeProtectedFor);

    StopInflatingSound();
    SoundManager::Instance().PlayOneShotSound(SFXLib::FX::Gadgets_InflatableBallPop, GetNode().Position());
    SetSize(m_initSize);
    m_popFX->Play();
    co_await Seconds(m_TimeToFadeOutVFX);
    OnBubbleBroken();
}

void Gadget_InflatingZorbBall::OnUpdate() {
    if (m_showBall) m_ball->SetPosition(PlayerPos());
}

void Gadget_InflatingZorbBall::onGetCollision2D(const Collision2D& collision) {
    // The exchange lets just the first knock through, so later ones neither turn the marker nor
    // log again. It also starts OnUpdate moving the marker.
    if (std::exchange(m_showBall, true)) return;

    Log::Info("FX ------ On Collision 2D Enter:({:.1f}, {:.1f})", collision.point.x, collision.point.y);
    SetShieldAngle(collision.point);
    m_ball->SetPosition(PlayerPos());
    m_ball->SetActive(true);
}

void Gadget_InflatingZorbBall::SetShieldAngle(Vec2 target) const {
    const Vec2 offset = target - PlayerPos2D();
    const float angle = offset.x > 0 ? -Angle(XY(kUp), offset) : Angle(XY(kUp), -offset);
    m_ball->SetLocalEulerAngles(WithZ(XY(m_ball->LocalEulerAngles()), angle));
}

void Gadget_InflatingZorbBall::OnCollisionEnter2D(const Collision2D& collision) {
    if (m_isBubbleComplete && Contains(collision.node->Name(), "_Env2D")) OnBubbleBroken();
}

void Gadget_InflatingZorbBall::StopInflatingSound() {
    // The handle is emptied as the sound is stopped, so the pop and Dispose can both call this.
    if (m_sfxBubble != SoundHandle::None) SoundManager::Instance().StopEvent(std::exchange(m_sfxBubble, {}), true);
}

void Gadget_InflatingZorbBall::Dispose() {
    GadgetBase::Dispose();
    StopInflatingSound();
    // The marker hangs beside the climber and not under this node, so it has to be destroyed by
    // hand.
    Destroy(m_ball);
}

}  // namespace torvane
