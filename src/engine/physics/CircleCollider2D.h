#pragma once

#include "engine/physics/Collider2D.h"

namespace torvane {

/// A round collider. Under an uneven scale it stays round, and takes the larger.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    Form GetForm() const override { return {.stretch = Vec2(m_Radius)}; }

    float m_Radius = 0.5f;
};

}  // namespace torvane
