#pragma once

#include "engine/scene/Component.h"
#include "game/world/base/ITriggerable.h"

namespace torvane {

class ParticleSystem;

/// Plays its node's particles from the moment the player takes over until a relay fires: a warning that ends when its
/// hazard goes off.
class ParticleAction final : public Component, public ITriggerable {
public:
    void PerformTriggeredAction() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleEventStartSequenceFinished();
    void OnDialogFinished();

    Ref<ParticleSystem> m_ParticleSystem;
};

}  // namespace torvane
