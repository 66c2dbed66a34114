/*
 * Hands the base class a form backed by an outline that is built from the points when first asked
 * for and kept until they change.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/Outline.h"

namespace torvane {

REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Extends<Collider2D>();
    type.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    m_Points = std::move(points);
    // Dropped before Reshape, so that a form asked for from then on is built from the new points.
    m_Outline = nullptr;
    Reshape();
}

Collider2D::Form PolygonCollider2D::GetForm() const {
    if (!m_Outline) m_Outline = Outline::Of(m_Points);
    return {.outline = m_Outline.get()};
}

}  // namespace torvane
