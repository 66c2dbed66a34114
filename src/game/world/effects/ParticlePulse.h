#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Swings its node sideways and back, for ever.
class ParticlePulse final : public Component {
public:
    static void Describe(Type<ParticlePulse>& type);

    /// The local x that it swings to.
    float SwingsTo() const { return offsetX; }

private:
    void OnStart() override;

    float pulseInterval = 0.5f;  // seconds, one way
    float offsetX = 5;           // the local x that it swings to
};

}  // namespace torvane
