#pragma once

#include "engine/physics/Collider2D.h"

namespace torvane {

/// A collider bounded by an outline, which may be concave, of any size and wound either way.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    const std::vector<Vec2>& Points() const { return m_Points; }
    /// Points that enclose nothing give a collider that touches nothing.
    void SetPoints(std::vector<Vec2> points);

private:
    Form GetForm() const override;

    std::vector<Vec2> m_Points;
    mutable std::shared_ptr<const Outline> m_Outline;
};

}  // namespace torvane
