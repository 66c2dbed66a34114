/*
 * Makes the radius a settable property, a change of which has the circle's fixtures rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

namespace torvane {

REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Extends<Collider2D>();
    type.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::SetRadius(float radius) {
    // An equal radius keeps the present fixtures and their contacts.
    if (std::exchange(m_Radius, radius) != radius) Reshape();
}

}  // namespace torvane
