/*
 * Runs the thruster pack as a cycle of animation, smoke, sound and camera shake. Open and Close
 * start their effects at once and store a callback, which OnClipEvent fires when the clip reaches
 * its marker. Fold and disabling the node end a closing without waiting for that marker.
 */
#include "game/climber/gadgets/GadgetThrustOnPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/camera/CameraShaker.h"

namespace torvane {
namespace {

constexpr char K_CLIP_EVENT_OPENED[] = "opened";
constexpr char K_CLIP_EVENT_CLOSEED[] = "closed";
constexpr char K_ANIM_STATE_OPEN[] = "Open";
constexpr char K_ANIM_STATE_CLOSE[] = "Close";
constexpr char K_ANIM_STATE_FOLD[] = "Fold";

void CallOnce(std::function<void()>& handler) {
    // The handler is emptied before it runs, so it can store a new one without losing it. It also
    // makes a repeat harmless: if "closed" arrives and Fold follows, the second call finds nothing
    // to do.
    if (handler) std::exchange(handler, {})();
}

}  // namespace

REGISTER_COMPONENT(GadgetThrustOnPlayer);

void GadgetThrustOnPlayer::Describe(Type<GadgetThrustOnPlayer>& type) {
    type.Field("m_fxSmokeL", &GadgetThrustOnPlayer::m_fxSmokeL);
    type.Field("m_fxSmokeR", &GadgetThrustOnPlayer::m_fxSmokeR);
    type.Field("m_animator", &GadgetThrustOnPlayer::m_animator);
    type.Operation("OnClipEvent", &GadgetThrustOnPlayer::OnClipEvent);
}

void GadgetThrustOnPlayer::Open(std::function<void()> onOpened) {
    // A callback still waiting from an earlier Open is replaced and will not run.
    onOpenedHandler = std::move(onOpened);
    m_startSFX = SoundManager::Instance().PlayEvent(SFXLib::FX::Gadgets_JetPackStart, GetNode());
    Play(K_ANIM_STATE_OPEN);
    SetExhausts(true);
    if (CameraShaker::instance) CameraShaker::instance->StartCamShake(ShakeType::WallCollision, GetNode());
}

void GadgetThrustOnPlayer::Close(std::function<void()> onClosed) {
    onClosedHandler = std::move(onClosed);
    SetExhausts(false);
    Silence();
    Play(K_ANIM_STATE_CLOSE);
    if (CameraShaker::instance) CameraShaker::instance->StopCamShake(ShakeType::WallCollision);
}

void GadgetThrustOnPlayer::Fold() {
    Play(K_ANIM_STATE_FOLD);
    // The callback runs here because the fold state takes the place of the closing clip, whose
    // "closed" event may then not come.
    CallOnce(onClosedHandler);
}

void GadgetThrustOnPlayer::OnDisable() {
    // Closing may be cut off when the node is switched off, so whoever waits for it is told now.
    Silence();
    Fold();
}

void GadgetThrustOnPlayer::OnClipEvent(const std::string& key) {
    if (key == K_CLIP_EVENT_OPENED) {
        // The flight sound waits for the pack to be open; until then only the start sound plays.
        m_flyingSFX = SoundManager::Instance().PlayEvent(SFXLib::FX::Gadgets_JetPackThruster, GetNode());
        CallOnce(onOpenedHandler);
    } else if (key == K_CLIP_EVENT_CLOSEED) {
        CallOnce(onClosedHandler);
    }
}

void GadgetThrustOnPlayer::SetExhausts(bool burning) const {
    for (const Ref<ParticleSystem>& exhaust : {m_fxSmokeL, m_fxSmokeR}) {
        if (exhaust) burning ? exhaust->Play() : exhaust->Stop();
    }
}

void GadgetThrustOnPlayer::Silence() {
    for (SoundHandle* sound : {&m_flyingSFX, &m_startSFX}) {
        // Each handle is cleared as it is stopped, so Close followed by OnDisable does not stop
        // the same sound twice.
        if (*sound != SoundHandle::None) SoundManager::Instance().StopEvent(std::exchange(*sound, {}), true);
    }
}

void GadgetThrustOnPlayer::Play(const char* state) const {
    if (m_animator) m_animator->Play(state);
}

}  // namespace torvane
