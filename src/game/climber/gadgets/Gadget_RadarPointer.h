#pragma once

#include "game/climber/gadgets/GadgetBase.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

class Animator;
class ParticleSystem;
class Pickup;
class UIGadgetRadar;

/// Leads the climber to the nearest pickup that is left: by an arrow, by beeps that quicken as he nears it, and by a
/// marker at the screen's edge while it is out of sight.
class Gadget_RadarPointer final : public SingleGadget<Gadget_RadarPointer> {
public:
    enum class FXStyle { None, Far, Middle, Near };

    static constexpr float K_DISTENCE_NEAR = 20;
    static constexpr float K_DISTENCE_MID = 45;

    static void Describe(Type<Gadget_RadarPointer>& type);

    void Init(Ref<PlayerController> pc) override;

private:
    void OnPhysicsStep() override;
    void Dispose() override;

    void FindMarkerOnHud();
    void OnPickupUpdate(const std::vector<Ref<Pickup>>& pickups);
    Ref<Node> UpdateTarget() const;
    /// Far beyond any target when either is missing.
    static float GetDistance(const Ref<Node>& a, const Ref<Node>& b);
    void Show() const { SetShown(true); }
    void Hide();
    void SetShown(bool shown) const;

    void PlayFX(FXStyle style);
    void PlayRadarSFX(float interval);
    Sequence OnPlayingRadarSFX(float interval);
    void StopAllFX();
    void StopSFX();

    void ScreenPickUp(Vec2 direction);
    static bool IsInCamera(Node& object);

    float m_beepSFXIntervalMiddle = 2.2f;  // seconds
    float m_beepSFXIntervalNear = 0.8f;    // seconds
    Ref<Node> m_pointer;                   // points along its +z
    Ref<ParticleSystem> m_scannerPS;
    Ref<Animator> m_animator;
    Ref<UIGroup> m_group;

    Ref<Node> m_playerObject;
    std::vector<Ref<Pickup>> m_pickUps;
    Ref<Node> m_target;
    bool m_available = false;
    FXStyle m_style = FXStyle::None;
    SequenceHandle m_beeping;
    bool m_isPlayingSFX = false;
    float m_ScreenX = 0;  // the last half size of the rectangle that the marker keeps to
    float m_ScreenY = 0;
    SoundHandle sfx{};
    Ref<UIGadgetRadar> m_radarPanel;
};

}  // namespace torvane
