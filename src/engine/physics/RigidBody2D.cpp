/*
 * Keeps a Box2D body and its node at one pose while the component is live. A moved node is flagged
 * by OnMoved, and FollowNode later teleports the body to it; a step runs between BeginStep and
 * EndStep, after which LeadNode writes the body's pose back to the node. The settings live in the
 * fields, and ApplySettings pushes them to the body together, so they can be set before there is
 * one. Calls that act on the solver mostly go through Synced, which settles pending node moves
 * first.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/physics/World2D.h"

namespace torvane {
namespace {

// Keeps the division by mass in AddImpulse finite, whatever mass is asked for.
constexpr float kLightestMass = 1e-4f;
/// The solver takes the inertia about the centre back out of that about the origin, and must be left with some.
constexpr float kLeastInertiaShare = 1e-4f;

Vec3 PoseOf(const b2Body& body) {
    return {body.GetPosition().x, body.GetPosition().y, body.GetAngle()};
}

/// The centre and inertia of a body's solid shapes, for a mass of 1.
b2MassData UnitMassOf(const b2Body& body) {
    b2MassData total{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        // At a density of 1 a shape's mass is its area, so larger shapes pull the centre towards
        // them: areas of 1 at x = 0 and 3 at x = 4 put it at x = 12 / 4 = 3.
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    // Without solid shapes, or with sensors alone, there is nothing to divide by, so the body gets
    // its mass at its origin and an inertia of 1.
    if (total.mass <= 0) return {1, b2Vec2_zero, 1};

    const b2Vec2 center = 1 / total.mass * total.center;
    const float offCenter = center.LengthSquared();
    // With the centre at (3, 4), offCenter is 25 and the inertia is at least 25 + 0.0001 * 26 =
    // 25.0026, which leaves 0.0026 about the centre once the solver has taken out the 25.
    return {1, center, std::max(total.I / total.mass, offCenter + kLeastInertiaShare * (1 + offCenter))};
}

}  // namespace

REGISTER_COMPONENT(RigidBody2D);

void RigidBody2D::Describe(Type<RigidBody2D>& type) {
    type.Order(kEngineOrder);
    type.Property("kinematic", &RigidBody2D::IsKinematic, &RigidBody2D::SetKinematic);
    type.Property("simulated", &RigidBody2D::IsSimulated, &RigidBody2D::SetSimulated);
    type.Property("mass", &RigidBody2D::Mass, &RigidBody2D::SetMass);
    type.Property("gravityScale", &RigidBody2D::GravityScale, &RigidBody2D::SetGravityScale);
    type.Property("drag", &RigidBody2D::Drag, &RigidBody2D::SetDrag);
    type.Property("angularDrag", &RigidBody2D::AngularDrag, &RigidBody2D::SetAngularDrag);
    type.Property("rotationFrozen", &RigidBody2D::IsRotationFrozen, &RigidBody2D::SetRotationFrozen);
    type.Property("continuous", &RigidBody2D::IsContinuous, &RigidBody2D::SetContinuous);
    type.Property("velocity", &RigidBody2D::Velocity, &RigidBody2D::SetVelocity);
    type.Property("angularVelocity", &RigidBody2D::AngularVelocity, &RigidBody2D::SetAngularVelocity);
    type.Field("startsAsleep", &RigidBody2D::m_StartsAsleep);
}

void RigidBody2D::SetKinematic(bool kinematic) {
    if (std::exchange(m_Kinematic, kinematic) != kinematic) ApplySettings();
}

void RigidBody2D::SetSimulated(bool simulated) {
    if (std::exchange(m_Simulated, simulated) == simulated) return;
    ApplySettings();
    // Reached only on a real change, so setting the same value again leaves the stays as they
    // were.
    for (Collider2D* collider : m_Colliders) collider->m_Stay = World2D::Get().NewStay();
}

void RigidBody2D::SetMass(float mass) {
    m_Mass = std::max(kLightestMass, mass);
    ApplySettings();
}

void RigidBody2D::SetGravityScale(float scale) {
    if (std::exchange(m_GravityScale, scale) != scale) ApplySettings();
}

void RigidBody2D::SetDrag(float drag) {
    m_Drag = std::max(0.0f, drag);
    ApplySettings();
}

void RigidBody2D::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(0.0f, drag);
    ApplySettings();
}

void RigidBody2D::SetRotationFrozen(bool frozen) {
    // Has to come before the flag is set, since SetAngularVelocity does nothing once the rotation
    // is frozen.
    if (frozen) SetAngularVelocity(0);
    if (std::exchange(m_RotationFrozen, frozen) != frozen) ApplySettings();
}

void RigidBody2D::SetContinuous(bool continuous) {
    m_Continuous = continuous;
    ApplySettings();
}

void RigidBody2D::SetPosition(const Vec2& position) {
    GetNode().SetPosition(WithZ(position, GetNode().Position().z));
}

float RigidBody2D::Rotation() const {
    return ToDegrees(PlaneAngle(GetNode().Rotation()));
}

void RigidBody2D::SetRotation(float degrees) {
    // Turns by the difference about the world's z axis, which keeps the tilt: from 30 to 90
    // degrees is a turn of 60.
    GetNode().Rotate(AngleAxis(degrees - Rotation(), kForward), Space::World);
}

Vec2 RigidBody2D::Velocity() const {
    return m_Body ? FromSolver(m_Body->GetLinearVelocity()) : m_StartVelocity;
}

void RigidBody2D::SetVelocity(const Vec2& velocity) {
    if (b2Body* body = Synced()) return body->SetLinearVelocity(ToSolver(velocity));
    // Without a body the velocity waits here until OnEnable hands it over.
    m_StartVelocity = velocity;
}

float RigidBody2D::AngularVelocity() const {
    return m_Body ? ToDegrees(m_Body->GetAngularVelocity()) : m_StartAngularVelocity;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    if (m_RotationFrozen) return;
    if (b2Body* body = Synced()) return body->SetAngularVelocity(ToRadians(degreesPerSecond));
    m_StartAngularVelocity = degreesPerSecond;
}

void RigidBody2D::AddForce(const Vec2& force) {
    if (b2Body* body = Synced()) body->ApplyForceToCenter(ToSolver(force), true);
}

void RigidBody2D::AddImpulse(const Vec2& impulse) {
    // Going through the velocity lets this work before there is a body too, unlike the other
    // pushes, which are then dropped. An impulse of 6 on a mass of 2 adds 3 to the velocity.
    if (!m_Kinematic) SetVelocity(Velocity() + impulse / m_Mass);
}

void RigidBody2D::AddImpulseAt(const Vec2& impulse, const Vec2& point) {
    if (b2Body* body = Synced()) body->ApplyLinearImpulse(ToSolver(impulse), ToSolver(point), true);
}

void RigidBody2D::AddAngularImpulse(float impulse) {
    if (b2Body* body = Synced()) body->ApplyAngularImpulse(impulse, true);
}

bool RigidBody2D::IsAwake() const {
    const b2Body* body = Synced();
    return body && body->IsAwake();
}

void RigidBody2D::WakeUp() {
    if (m_Body) m_Body->SetAwake(true);
}

void RigidBody2D::Sleep() {
    // Box2D also clears a body's velocities and gathered forces when it is put to sleep.
    if (b2Body* body = Synced()) body->SetAwake(false);
}

bool RigidBody2D::IsTouchingLayers(LayerMask layers) const {
    return std::ranges::any_of(m_Colliders,
                               [&](const Collider2D* collider) { return collider->IsTouchingLayers(layers); });
}

void RigidBody2D::OnEnable() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToSolver(Position());
    definition.angle = PlaneAngle(GetNode().Rotation());
    // The start velocities are used up here, so a body enabled again starts at rest unless they
    // are set anew.
    definition.linearVelocity = ToSolver(std::exchange(m_StartVelocity, Vec2(0)));
    definition.angularVelocity = ToRadians(std::exchange(m_StartAngularVelocity, 0));
    m_Body = World2D::Get().Solver().CreateBody(&definition);
    NoteNodePose();
    ApplySettings();
    // Comes after ApplySettings, which wakes the body.
    m_Body->SetAwake(!m_StartsAsleep);

    World2D::Get().Add(*this);
    for (const Ref<Collider2D>& collider : GetNode().GetComponentsInChildren<Collider2D>()) collider->MarkStale();
}

void RigidBody2D::OnDisable() {
    World2D::Get().Remove(*this);
    // Leave must take the collider out of m_Colliders, or this would not end; hence the last is
    // fetched afresh each time.
    while (!m_Colliders.empty()) {
        m_Colliders.back()->MarkStale();
        m_Colliders.back()->Leave();
    }
    World2D::Get().Solver().DestroyBody(std::exchange(m_Body, nullptr));
    m_MoveTarget.reset();
}

void RigidBody2D::OnMoved() {
    // Only the first move since the last FollowNode is reported; the flag stays up until then.
    if (!std::exchange(m_NodeMoved, true)) World2D::Get().NoteMoved(*this);
}

void RigidBody2D::OnReparented() {
    World2D::Get().Add(*this);
}

b2Body* RigidBody2D::Synced() const {
    if (m_Body) World2D::Get().Sync();
    return m_Body;
}

void RigidBody2D::ApplySettings() {
    if (!m_Body) return;
    World2D::Get().NoteFixturesChanged();
    m_Body->SetType(m_Kinematic ? b2_kinematicBody : b2_dynamicBody);
    // Compared before SetEnabled below, while the body still holds its old state.
    if (m_Body->IsEnabled() != m_Simulated) World2D::Get().NoteFixturesMade();
    m_Body->SetEnabled(m_Simulated);
    m_Body->SetFixedRotation(m_RotationFrozen);
    m_Body->SetBullet(m_Continuous);
    m_Body->SetGravityScale(m_GravityScale);
    m_Body->SetLinearDamping(m_Drag);
    m_Body->SetAngularDamping(m_AngularDrag);
    m_Body->SetAwake(true);
    // Comes last, because Box2D works the mass out afresh from the fixtures when the type or the
    // fixed rotation changes, which would overwrite ours.
    SpreadMass();
}

void RigidBody2D::SpreadMass() {
    if (m_Kinematic) return;
    const b2MassData unit = UnitMassOf(*m_Body);
    // Inertia grows in step with mass while the centre stays: a unit inertia of 0.5 at a mass of 4
    // gives 2.
    const b2MassData mass{m_Mass, unit.center, unit.I * m_Mass};
    m_Body->SetMassData(&mass);
}

void RigidBody2D::NoteNodePose() {
    m_NodePosition = GetNode().Position2D();
    m_NodeRotation = GetNode().Rotation();
    // What is left of the node's rotation once the body's angle is taken out. It needs the body to
    // be at the node's angle already, so FollowNode teleports first.
    m_Tilt = glm::angleAxis(-m_Body->GetAngle(), kForward) * m_NodeRotation;
}

void RigidBody2D::FollowNode() {
    m_NodeMoved = false;
    const Node& node = GetNode();
    // The exact comparison keeps poses that LeadNode wrote itself, and moves along z alone, from
    // counting as teleports.
    if (!m_Body || (node.Position2D() == m_NodePosition && node.Rotation() == m_NodeRotation)) return;
    Teleport(*m_Body, node.Position2D(), PlaneAngle(node.Rotation()));
    NoteNodePose();
}

void RigidBody2D::BeginStep(float seconds) {
    m_PoseBeforeStep = PoseOf(*m_Body);
    if (!m_MoveTarget) return;
    m_VelocityBeforeMove = Velocity();
    // The speed that covers the distance in just this step: from x = 1 to x = 2 in 0.02 seconds is
    // 50 units a second.
    m_Body->SetLinearVelocity(ToSolver((*m_MoveTarget - XY(m_PoseBeforeStep)) / seconds));
}

void RigidBody2D::EndStep() {
    // A target lasts for one step, after which the body has the velocity it had before the move.
    if (std::exchange(m_MoveTarget, std::nullopt)) m_Body->SetLinearVelocity(ToSolver(m_VelocityBeforeMove));
    // A body further up may just have moved this node. That carries a kinematic body along, but not a free one.
    const bool standsItsGround = m_NodeMoved && m_Simulated && !m_Kinematic;
    // A body that has not stirred leaves its node untouched, unless it has to pull it back.
    if (standsItsGround || PoseOf(*m_Body) != m_PoseBeforeStep) LeadNode();
}

void RigidBody2D::LeadNode() {
    SetPosition(FromSolver(m_Body->GetPosition()));
    GetNode().SetRotation(glm::angleAxis(m_Body->GetAngle(), kForward) * m_Tilt);
    // Read back from the node, not taken from the body, since FollowNode compares exactly and the
    // node may round what it is given.
    m_NodePosition = GetNode().Position2D();
    m_NodeRotation = GetNode().Rotation();
}

}  // namespace torvane
