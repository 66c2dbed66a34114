#pragma once

#include "engine/physics/Contacts.h"
#include "game/climber/gadgets/GadgetBase.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

class ParticleSystem;

/// The bubble that blows up round the climber at a hard knock, holds for a moment and pops. It is the gadget manager
/// that spares his life; the bubble only bounces him clear.
class Gadget_InflatingZorbBall final : public SingleGadget<Gadget_InflatingZorbBall>, public ICollisionListener2D {
public:
    /// A collision of more energy than this sets it off.
    static constexpr float ActivatedEnergy = 13;

    static void Describe(Type<Gadget_InflatingZorbBall>& type);
    static bool IsInActivated() { return bool(Instance()); }

    void Init(Ref<PlayerController> pc) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void Dispose() override;

    Sequence OnBubbleGrowing();
    void onGetCollision2D(const Collision2D& collision);
    void SetShieldAngle(Vec2 target) const;
    void SetSize(float size) const { GetNode().SetLocalScale(Vec3(size)); }
    void StopInflatingSound();
    void OnBubbleBroken() { Clean(); }

    /// Marks where the knock came from, so it follows the climber without turning with him.
    Ref<Node> m_ball;
    Ref<ParticleSystem> m_shieldFX;
    Ref<ParticleSystem> m_popFX;
    float m_TimeTakenToExpand = 0;     // seconds
    float m_TimeProtectedFor = 0.9f;   // seconds
    float m_TimeToFadeOutVFX = 0.45f;  // seconds
    float m_maxSize = 1;
    float m_initSize = 0.1f;
    float m_growingSpeed = 0.08f;  // a frame

    bool m_isBubbleGrowing = false;
    bool m_isBubbleComplete = false;
    bool m_showBall = false;
    SoundHandle m_sfxBubble{};
};

}  // namespace torvane
