/*
 * Supplies a box as one shared unit square, which Collider2D stretches by the size.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Outline.h"

namespace torvane {

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Extends<Collider2D>();
    type.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::SetSize(const Vec2& size) {
    if (std::exchange(m_Size, size) != size) Reshape();
}

Collider2D::Form BoxCollider2D::GetForm() const {
    // Corners at 0.5 make a size of {4, 2} reach 2 and 1 either way, before the node's scale.
    static const Outline kUnitSquare({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    return {&kUnitSquare, m_Size};
}

}  // namespace torvane
