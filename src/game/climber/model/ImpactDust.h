#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace torvane {

class ParticleSystem;

/// Raises a cloud wherever its body strikes something, larger for a harder knock.
class ImpactDust final : public Component, public ICollisionListener2D {
public:
    static void Describe(Type<ImpactDust>& type);

private:
    void OnCollisionEnter2D(const Collision2D& collision) override;

    Ref<ParticleSystem> m_Dust;
    /// By the speed of the impact. There is no cloud where this is 0.
    Curve m_ScaleOverSpeed;
};

}  // namespace torvane
