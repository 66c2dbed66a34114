#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

class Animator;
class ParticleSystem;

/// The thruster pack on the climber's back: how it unfolds, burns and roars.
class GadgetThrustOnPlayer final : public Component {
public:
    static void Describe(Type<GadgetThrustOnPlayer>& type);

    void SetActive(bool active) { GetNode().SetActive(active); }
    /// These two call back when their animation says so.
    void Open(std::function<void()> onOpened);
    void Close(std::function<void()> onClosed);
    /// Ends a closing now, with its callback.
    void Fold();

private:
    void OnCreate() override { SetExhausts(false); }
    void OnDisable() override;
    void OnClipEvent(const std::string& key);

    void SetExhausts(bool burning) const;
    void Silence();
    void Play(const char* state) const;

    Ref<ParticleSystem> m_fxSmokeL;
    Ref<ParticleSystem> m_fxSmokeR;
    Ref<Animator> m_animator;
    SoundHandle m_startSFX{};
    SoundHandle m_flyingSFX{};
    std::function<void()> onOpenedHandler;
    std::function<void()> onClosedHandler;
};

}  // namespace torvane
