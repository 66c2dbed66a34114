#include "engine/physics/World2D.h"

#include <cstring>

#include "engine/physics/RigidBody2D.h"
#include "engine/physics/WeldJoint2D.h"

namespace torvane {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLongestRay = 1e4f;
/// The solver and a collider's outline place a crossing apart by no more than rounding: a search for the nearest hit
/// goes on so far past the nearest so far.
constexpr float kRayCutBeyond = 0.05f;
/// A contact deeper than this is no mere brush against a seam, and may push whichever way it likes.
constexpr float kDeepestSnag = 0.1f;
/// How much further back than exact a trigger looks along the fixtures of bodies, so that rounding never hides one.
constexpr float kAlongXSlack = 1e-4f;

struct PhysicsSettings {
    struct Exemption {
        static void Describe(Type<Exemption>& type) {
            type.Required("layers", &Exemption::layers);
            type.Required("ignore", &Exemption::ignore);
        }

        LayerMask layers;
        LayerMask ignore;
    };

    static constexpr std::string_view kResourceKind = "settings";
    static void Describe(Type<PhysicsSettings>& type) {
        type.Field("gravity", &PhysicsSettings::gravity);
        type.Field("exemptions", &PhysicsSettings::exemptions);
    }

    Vec2 gravity{0};
    std::vector<Exemption> exemptions;
};

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool Suits(int layer, bool isTrigger, LayerMask layers, Triggers triggers) {
    return layers.Contains(layer) && (triggers == Triggers::Include || !isTrigger);
}

bool Suits(const Collider2D& collider, LayerMask layers, Triggers triggers) {
    return Suits(collider.GetNode().Layer(), collider.IsTrigger(), layers, triggers);
}

/// Hands each fixture that a search of the solver finds to a function.
template <class Visitor>
struct FixtureSearch final : b2QueryCallback, b2RayCastCallback {
    explicit FixtureSearch(Visitor visitor) : visit(visitor) {}

    bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        return true;
    }
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        visit(*fixture);
        return 1;
    }

    Visitor visit;
};

/// Hands each entry of the solver's tree of boxes that a search meets to a function.
template <class Visitor>
struct ProxySearch {
    explicit ProxySearch(Visitor visitor) : visit(visitor) {}

    bool QueryCallback(int32 proxy) {
        visit(proxy);
        return true;
    }

    Visitor visit;
};

/// Hands each fixture that a ray crosses to a function, which gives how far along the ray, as a share of it, the
/// search goes on.
template <class Visitor>
struct RaySearch final : b2RayCastCallback {
    explicit RaySearch(Visitor visitor) : visit(visitor) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override { return visit(*fixture); }

    Visitor visit;
};

bool Overlaps(const b2Shape& shape, const b2Transform& pose, const b2Fixture& fixture) {
    return b2TestOverlap(&shape, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform());
}

/// A circle that overlap queries ask about, with the box that holds it.
struct Circle {
    Circle(const Vec2& center, float radius) : pose(ToSolver(center), b2Rot(0)) {
        shape.m_radius = std::abs(radius);
        shape.ComputeAABB(&reach, pose, 0);
    }

    bool Overlaps(const b2Fixture& fixture) const { return torvane::Overlaps(shape, pose, fixture); }

    b2CircleShape shape;
    b2Transform pose;
    b2AABB reach;
};

/// The bearing of a direction to within a few millionths of a radian of what atan2 gives, at a fraction of the cost:
/// far less than the turn to spare that a fan lists its fixtures in on either side, so that a ray taken to lie in a
/// neighbouring turn still finds there every fixture that it can cross.
float RoughBearing(const Vec2& way) {
    // An odd polynomial in the ratio of the lesser side to the greater, within a few millionths of atan over [0, 1].
    constexpr std::array kTerms{-0.01172120f, 0.05265332f, -0.11643287f, 0.19354346f, -0.33262347f, 0.99997726f};
    const Vec2 size = glm::abs(way);
    const float ratio = std::min(size.x, size.y) / std::max(size.x, size.y);
    float sum = 0;
    for (const float term : kTerms) sum = sum * ratio * ratio + term;
    float bearing = ratio * sum;
    if (size.y > size.x) bearing = kPi / 2 - bearing;
    if (way.x < 0) bearing = kPi - bearing;
    return way.y < 0 ? -bearing : bearing;
}

void SortAndDropRepeats(std::vector<Collider2D*>& colliders) {
    std::ranges::sort(colliders, {}, [](const Collider2D* collider) { return World2D::StayOf(*collider); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

/// How a fixture lies, by its body's pose and its own box in the solver: all that a test of it against another reads.
using Lay = std::array<float, 8>;
Lay LayOf(const b2Transform& pose, const b2AABB& box) {
    return {pose.p.x,         pose.p.y,         pose.q.s,         pose.q.c,
            box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
}

/// To the bit, so that a fixture is taken to lie as before only if every test of it would come out as before.
bool IsSame(const Lay& a, const Lay& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

bool IsResting(b2Contact& contact) {
    const auto rests = [](const b2Body& body) { return body.GetType() == b2_staticBody || !body.IsAwake(); };
    return rests(*contact.GetFixtureA()->GetBody()) && rests(*contact.GetFixtureB()->GetBody());
}

}  // namespace

float PlaneAngle(const Quat& rotation) {
    const Vec2 half = Normalized(Vec2(rotation.w, rotation.z)) * Sign(rotation.w);
    return half == Vec2(0) ? 0 : 2 * std::atan2(half.y, half.x);
}

void Teleport(b2Body& body, const Vec2& position, float radians) {
    World2D::Get().NoteFixturesChanged();
    body.SetTransform(ToSolver(position), radians);
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

World2D& World2D::Get() {
    [[clang::no_destroy]] static World2D world;
    return world;
}

void World2D::Restart() {
    if (!m_Solver || m_Solver->GetBodyCount() == 0) {
        NoteGroundChanged();
        m_Solver = std::make_unique<b2World>(b2Vec2_zero);
        m_Solver->SetContactFilter(this);
        m_Solver->SetContactListener(this);
    }

    const auto settings = Resources::Load<PhysicsSettings>("Physics");
    if (!settings) return;
    m_Solver->SetGravity(ToSolver(settings->gravity));
    m_IgnoredLayers = {};
    ++m_LayerRulesVersion;
    for (const auto& [layers, ignore] : settings->exemptions) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (layers.Contains(layer)) m_IgnoredLayers[layer].bits |= ignore.bits;
            if (ignore.Contains(layer)) m_IgnoredLayers[layer].bits |= layers.bits;
        }
    }
}

void World2D::Add(RigidBody2D& body) {
    NoteFixturesMade();
    std::erase_if(m_Bodies, [&](const ListedBody& listed) { return listed.body == &body; });
    int depth = 0;
    for (const Node* node = &body.GetNode(); node; node = node->Holder()) ++depth;
    m_Bodies.insert(std::ranges::upper_bound(m_Bodies, depth, {}, &ListedBody::depth), {depth, &body});
}

void World2D::Remove(RigidBody2D& body) {
    NoteFixturesMade();
    std::erase_if(m_Bodies, [&](const ListedBody& listed) { return listed.body == &body; });
    for (WeldJoint2D* joint : m_Joints) {
        if (&joint->GetNode() == &body.GetNode() || joint->ConnectedBody() == &body) joint->Release();
    }
}

void World2D::ListAsTrigger(Collider2D& collider, bool listed) {
    std::erase(m_Triggers, &collider);
    if (listed) m_Triggers.push_back(&collider);
}

void World2D::Sync() {
    if (!m_MovedBodies.empty() || !m_StaleColliders.empty()) NoteFixturesChanged();
    for (const Ref<RigidBody2D>& body : m_MovedBodies) {
        if (body) body->FollowNode();
    }
    m_MovedBodies.clear();
    for (const Ref<Collider2D>& collider : m_StaleColliders) {
        if (collider) collider->Refresh();
    }
    m_StaleColliders.clear();
}

void World2D::Step(float seconds) {
    Sync();
    NoteFixturesChanged();
    for (WeldJoint2D* joint : m_Joints) joint->Weld();
    for (const ListedBody& listed : m_Bodies) listed.body->BeginStep(seconds);
    m_Solver->Step(seconds, kVelocityIterations, kPositionIterations);
    RecordRestingContacts();
    for (const ListedBody& listed : m_Bodies) listed.body->EndStep();

    Sync();
    ListBodyFixtures();
    for (Collider2D* trigger : m_Triggers) RecordOverlaps(*trigger);
    m_Contacts.Deliver();
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // The solver's own sensors miss kinematic and sleeping bodies, so overlaps are found separately.
    return !a->IsSensor() && !b->IsSensor() &&
           LayersCollide(ColliderOf(*a).GetNode().Layer(), ColliderOf(*b).GetNode().Layer());
}

void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 point = FromSolver(manifold.points[0]);
    const Vec2 normal = FromSolver(manifold.normal);
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();

    const float depth =
        -*std::min_element(manifold.separations, manifold.separations + contact->GetManifold()->pointCount);
    if (depth > kDeepestSnag || (ColliderOf(a).CanPush(a, point, normal) && ColliderOf(b).CanPush(b, point, -normal))) {
        Record(*contact);
    } else {
        contact->SetEnabled(false);
    }
}

void World2D::Record(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    m_Contacts.Record({
        .first = ColliderOf(a),
        .second = ColliderOf(b),
        .resting = IsResting(contact),
        .point = FromSolver(manifold.points[0]),
        .normal = -FromSolver(manifold.normal),
        .relativeVelocity = FromSolver(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity()),
        .ownVelocity = FromSolver(a.GetBody()->GetLinearVelocity()),
    });
}

void World2D::RecordRestingContacts() {
    // The solver says nothing of bodies that sleep, or that only woke part of the way through the step.
    for (b2Contact* contact = m_Solver->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        if (!m_Contacts.IsRecorded(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB())))
            Record(*contact);
    }
}

void World2D::RecordOverlaps(Collider2D& trigger) {
    if (!trigger.m_Carrier->IsEnabled()) return;
    // Which pair is recorded does not hang on the order in which the fixtures are met: an overlap is recorded once for
    // each pair, the same whichever fixture shows it first.
    trigger.m_GroundNear.resize(trigger.m_JoinedBody ? trigger.m_Fixtures.size() : 0);
    for (size_t i = 0; i < trigger.m_Fixtures.size(); ++i) {
        b2Fixture* own = trigger.m_Fixtures[i];
        // Meets a fixture found to overlap, or with a test to find whether it does.
        const auto meet = [&](b2Fixture& fixture, auto overlaps) {
            Collider2D& other = ColliderOf(fixture);
            if (other.m_JoinedBody == trigger.m_JoinedBody) return;  // one body, or none on either side
            if (!LayersCollide(trigger.GetNode().Layer(), other.GetNode().Layer())) return;
            if (m_Contacts.IsRecorded(trigger, other)) return;
            if (overlaps()) m_Contacts.Record({.first = trigger, .second = other, .overlap = true});
        };
        const auto visit = [&](b2Fixture& fixture) {
            meet(fixture, [&] { return Overlaps(*own->GetShape(), trigger.m_Carrier->GetTransform(), fixture); });
        };
        std::vector<Collider2D::GroundNear::BodyPart>* bodyParts = nullptr;

        // A trigger on a body meets the fixed ground too. That stands still, so the ground about a trigger is
        // searched once in its box grown on each side by half its size, and not again at every step while an icicle
        // hangs waiting or the climber swings within that. Of the parts found, those are met that the solver's own
        // search of the trigger's box would report: those whose boxes in the solver touch it.
        if (trigger.m_JoinedBody) {
            const b2AABB& around = own->GetAABB(0);
            Collider2D::GroundNear& near = trigger.m_GroundNear[i];
            const Vec2 lower = FromSolver(around.lowerBound), upper = FromSolver(around.upperBound);
            if (near.own != own || near.groundVersion != m_GroundVersion ||
                !glm::all(glm::lessThanEqual(near.lower, lower) && glm::lessThanEqual(upper, near.upper))) {
                const Vec2 margin = (upper - lower) / 2.0f + b2_aabbExtension;
                near = {.own = own, .lower = lower - margin, .upper = upper + margin, .groundVersion = m_GroundVersion};
                const b2BroadPhase& tree = m_Solver->GetContactManager().m_broadPhase;
                ProxySearch search([&](int32 proxy) {
                    b2Fixture& fixture = *static_cast<b2FixtureProxy*>(tree.GetUserData(proxy))->fixture;
                    const b2AABB& bounds = tree.GetFatAABB(proxy);
                    if (!ColliderOf(fixture).m_JoinedBody)
                        near.parts.push_back({&fixture, FromSolver(bounds.lowerBound), FromSolver(bounds.upperBound)});
                });
                tree.Query(&search, b2AABB{ToSolver(near.lower), ToSolver(near.upper)});
            }
            // A trigger that lies just as it did at the last step, as one on a body asleep or waiting does, overlaps
            // the same parts of the ground as it did then, so those are found once and met again as they stand.
            const Lay lay = LayOf(trigger.m_Carrier->GetTransform(), around);
            const bool liesAsBefore = near.lay && IsSame(*near.lay, lay);
            near.lay = lay;
            if (!liesAsBefore || near.fixturesMade != m_FixturesMade) {
                near.bodyParts.clear();
                near.fixturesMade = m_FixturesMade;
            }
            bodyParts = &near.bodyParts;
            if (!liesAsBefore) {
                near.areOverlapsKnown = false;
                for (const auto& [fixture, partLower, partUpper] : near.parts) {
                    if (b2TestOverlap(b2AABB{ToSolver(partLower), ToSolver(partUpper)}, around)) visit(*fixture);
                }
            } else {
                if (!near.areOverlapsKnown) {
                    near.overlapping.clear();
                    for (const auto& [fixture, partLower, partUpper] : near.parts) {
                        if (b2TestOverlap(b2AABB{ToSolver(partLower), ToSolver(partUpper)}, around) &&
                            Overlaps(*own->GetShape(), trigger.m_Carrier->GetTransform(), *fixture))
                            near.overlapping.push_back(fixture);
                    }
                    near.areOverlapsKnown = true;
                }
                for (b2Fixture* fixture : near.overlapping) meet(*fixture, [] { return true; });
            }
        }

        // The fixtures of bodies are few beside the fixed ground that a search of the whole world would wade through:
        // a trigger round the level would meet every piece of it. In their order along x, those that begin further
        // back than the widest is wide, and a little more against rounding, end before the trigger begins, and those
        // that begin after it ends are further still.
        b2AABB reach = own->GetAABB(0);
        reach.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
        reach.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);
        auto from = m_BodyFixtures.begin();
        if (m_AreBodyFixturesAlongX) {
            const float earliest = reach.lowerBound.x - m_WidestBodyFixture -
                                   (std::abs(reach.lowerBound.x) + m_WidestBodyFixture) * kAlongXSlack - kAlongXSlack;
            from = std::ranges::lower_bound(m_BodyFixtures, earliest, {},
                                            [](const auto& entry) { return entry.second.lowerBound.x; });
        }
        // A fixture of a body that lies as it did when last tested against a trigger that lies as it did then, as a
        // boulder asleep does beside an icicle waiting, overlaps it just as it did.
        const auto overlapsBody = [&](b2Fixture& fixture, const b2AABB& bounds) {
            const Lay lay = LayOf(fixture.GetBody()->GetTransform(), bounds);
            const auto known = std::ranges::find(*bodyParts, &fixture, &Collider2D::GroundNear::BodyPart::fixture);
            if (known != bodyParts->end() && IsSame(known->lay, lay)) return known->overlaps;
            const Collider2D::GroundNear::BodyPart tested{
                .fixture = &fixture,
                .lay = lay,
                .overlaps = Overlaps(*own->GetShape(), trigger.m_Carrier->GetTransform(), fixture)};
            if (known != bodyParts->end()) {
                *known = tested;
            } else {
                bodyParts->push_back(tested);
            }
            return tested.overlaps;
        };
        for (auto at = from; at != m_BodyFixtures.end(); ++at) {
            const auto& [fixture, bounds] = *at;
            if (m_AreBodyFixturesAlongX && bounds.lowerBound.x > reach.upperBound.x) break;
            if (!b2TestOverlap(reach, bounds)) continue;
            if (!bodyParts) {
                visit(*fixture);
            } else {
                meet(*fixture, [&] { return overlapsBody(*fixture, bounds); });
            }
        }
    }
}

void World2D::ListBodyFixtures() {
    // While no fixture has been made or destroyed and no body has come, gone or been switched on or off, the bodies
    // have the fixtures that the last step listed, which are left in the order that it sorted them into.
    if (m_BodyFixturesListedAt != m_FixturesMade) {
        m_BodyFixturesListedAt = m_FixturesMade;
        m_BodyFixtures.clear();
        for (const ListedBody& listed : m_Bodies) {
            b2Body* body = listed.body->m_Body;
            if (!body || !body->IsEnabled()) continue;  // as in a search, where a body switched off has no place
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                m_BodyFixtures.emplace_back(fixture, b2AABB{});
        }
    }

    m_WidestBodyFixture = 0;
    m_AreBodyFixturesAlongX = true;
    for (auto& [fixture, bounds] : m_BodyFixtures) {
        bounds = fixture->GetAABB(0);
        for (int child = 1; child < fixture->GetShape()->GetChildCount(); ++child)
            bounds.Combine(fixture->GetAABB(child));
        // A bad number has no place in an order, so then they are all met.
        const float width = bounds.upperBound.x - bounds.lowerBound.x;
        if (std::isnan(width)) m_AreBodyFixturesAlongX = false;
        m_WidestBodyFixture = std::max(m_WidestBodyFixture, width);
    }
    // A trigger hears of each body that it overlaps once, whichever of its fixtures shows it first, so the order in
    // which they are met makes no difference. Of those in the last step's order, most have not moved, so each that
    // now begins before the one ahead of it is put back in its place among those before it.
    if (!m_AreBodyFixturesAlongX) return;
    const auto start = [](const auto& entry) { return entry.second.lowerBound.x; };
    for (auto at = m_BodyFixtures.begin(); at != m_BodyFixtures.end(); ++at) {
        if (at != m_BodyFixtures.begin() && start(*std::prev(at)) > start(*at))
            std::rotate(std::ranges::upper_bound(m_BodyFixtures.begin(), at, start(*at), {}, start), at, std::next(at));
    }
}

std::vector<RayHit2D> World2D::Raycast(const Vec2& origin, const Vec2& direction, float length, LayerMask layers,
                                       Triggers triggers) {
    length = std::min(length, kLongestRay);
    const Vec2 heading = Normalized(direction);
    const Vec2 end = origin + heading * length;
    if (!(length > 0 && LengthSquared(end - origin) > 0)) return {};

    Sync();
    std::vector<Collider2D*> crossed;
    FixtureSearch search([&](b2Fixture& fixture) {
        if (Suits(ColliderOf(fixture), layers, triggers)) crossed.push_back(&ColliderOf(fixture));
    });
    m_Solver->RayCast(&search, ToSolver(origin), ToSolver(end));
    SortAndDropRepeats(crossed);

    std::vector<RayHit2D> hits;
    for (Collider2D* collider : crossed) {
        if (const std::optional<RayHit2D> hit = collider->Raycast(origin, heading, length)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
    return hits;
}

std::optional<RayHit2D> World2D::RaycastFirst(const Vec2& origin, const Vec2& direction, float length, LayerMask layers,
                                              Triggers triggers) {
    length = std::min(length, kLongestRay);
    const Vec2 heading = Normalized(direction);
    const Vec2 end = origin + heading * length;
    if (!(length > 0 && LengthSquared(end - origin) > 0)) return std::nullopt;

    Sync();
    // The solver reports each part of a collider that the ray crosses, where it crosses into that part, which may be
    // a seam inside the collider. Each collider is met through its outline as soon as one of its parts is reported,
    // and the search is then cut short a little beyond the nearest hit so far: a collider that the ray enters nearer
    // has a part that the ray crosses into at that very point, and is reported before the cut.
    std::optional<RayHit2D> nearest;
    std::vector<const Collider2D*> met;
    float reach = 1;
    RaySearch search([&](b2Fixture& fixture) {
        Collider2D& collider = ColliderOf(fixture);
        if (!Suits(collider, layers, triggers) || std::ranges::find(met, &collider) != met.end()) return reach;
        met.push_back(&collider);
        std::optional<RayHit2D> hit = collider.Raycast(origin, heading, length);
        // Of two as near, the one switched on first, as RaycastAll lists them.
        if (hit && (!nearest || hit->distance < nearest->distance ||
                    (hit->distance == nearest->distance && StayOf(collider) < StayOf(*nearest->collider)))) {
            nearest = std::move(hit);
            reach = std::min(reach, (nearest->distance + kRayCutBeyond) / length);
        }
        return reach;
    });
    if (!CastFromFan(ToSolver(origin), ToSolver(end), layers, triggers, search))
        m_Solver->RayCast(&search, ToSolver(origin), ToSolver(end));
    return nearest;
}

void World2D::OpenFan(const Vec2& origin, float reach) {
    Sync();
    Fan& fan = m_Fan.emplace(Fan{.origin = origin, .reach = reach, .fixturesVersion = m_FixturesVersion});
    struct Spread {
        Fan::Listed listed;
        int first, last;  // turns, either of which may lie beyond a whole turn
    };
    std::vector<Spread> spreads;
    for (b2Body* body = m_Solver->GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                // A ray that the fan serves stops its search before it comes to a box so far off (see CastFromFan).
                const auto distanceTo = [&](const b2AABB& box) {
                    return Length(
                        glm::clamp(Vec2(0), FromSolver(box.lowerBound) - origin, FromSolver(box.upperBound) - origin));
                };
                // The box that the solver keeps holds the fixture where it lies now, and where it lay at the start of
                // the last step: what lies beyond that lies beyond the fixture's own.
                if (distanceTo(fixture->GetAABB(child)) > reach + kRayCutBeyond) continue;
                b2AABB box;
                fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
                const Vec2 low = FromSolver(box.lowerBound) - origin, high = FromSolver(box.upperBound) - origin;
                const float distance = distanceTo(box);
                if (distance > reach + kRayCutBeyond) continue;
                // Seen from within its box, or nearly, a fixture may lie any way; from further, between the bearings
                // of the box's corners, which span less than half a turn. A turn to spare on either side.
                int first = 0, last = Fan::kTurns - 1;
                if (low.x >= kRayCutBeyond || high.x <= -kRayCutBeyond || low.y >= kRayCutBeyond ||
                    high.y <= -kRayCutBeyond) {
                    const float middle = std::atan2(low.y + high.y, low.x + high.x);
                    float least = 0, most = 0;
                    for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
                        const float off = std::remainder(std::atan2(corner.y, corner.x) - middle, 2 * kPi);
                        least = std::min(least, off);
                        most = std::max(most, off);
                    }
                    first = Fan::TurnOf(middle + least) - 1;
                    last = Fan::TurnOf(middle + most) + 1;
                }
                const Collider2D& collider = ColliderOf(*fixture);
                spreads.push_back({{.fixture = fixture,
                                    .child = child,
                                    .distance = distance,
                                    .layer = collider.GetNode().Layer(),
                                    .isTrigger = collider.IsTrigger()},
                                   first,
                                   last});
            }
        }
    }
    // Nearest first, so that every turn lists its fixtures so; then each is counted into its turns, and placed.
    std::ranges::stable_sort(spreads, {}, [](const Spread& spread) { return spread.listed.distance; });
    const auto wrap = [](int turn) { return (turn % Fan::kTurns + Fan::kTurns) % Fan::kTurns; };
    for (const Spread& spread : spreads) {
        for (int turn = spread.first; turn <= spread.last; ++turn) ++fan.starts[wrap(turn) + 1];
    }
    for (int turn = 0; turn < Fan::kTurns; ++turn) fan.starts[turn + 1] += fan.starts[turn];
    fan.fixtures.resize(fan.starts.back());
    std::array<int, Fan::kTurns> placed;
    std::copy_n(fan.starts.begin(), Fan::kTurns, placed.begin());
    for (const Spread& spread : spreads) {
        for (int turn = spread.first; turn <= spread.last; ++turn) fan.fixtures[placed[wrap(turn)]++] = spread.listed;
    }
}

template <class Visitor>
bool World2D::CastFromFan(const b2Vec2& from, const b2Vec2& to, LayerMask layers, Triggers triggers,
                          Visitor& visit) const {
    if (!m_Fan || m_Fan->fixturesVersion != m_FixturesVersion || FromSolver(from) != m_Fan->origin) return false;
    const Vec2 along = FromSolver(to - from);
    const float length = Length(along);
    if (!(length <= m_Fan->reach)) return false;
    const int turn = (Fan::TurnOf(RoughBearing(along)) % Fan::kTurns + Fan::kTurns) % Fan::kTurns;
    // As the solver's search goes: each fixture that the ray crosses before the share of it that the last one left,
    // which rules out all that lie further than that from its start.
    b2RayCastInput input{.p1 = from, .p2 = to, .maxFraction = 1};
    for (const auto& [fixture, child, distance, layer, isTrigger] :
         std::span(m_Fan->fixtures).subspan(m_Fan->starts[turn], m_Fan->starts[turn + 1] - m_Fan->starts[turn])) {
        if (distance > input.maxFraction * length + kRayCutBeyond) break;
        b2RayCastOutput output;
        if (!Suits(layer, isTrigger, layers, triggers) || !fixture->RayCast(&output, input, child)) continue;
        const float reach = visit.ReportFixture(fixture, (1 - output.fraction) * from + output.fraction * to,
                                                output.normal, output.fraction);
        if (reach == 0) break;
        if (reach > 0) input.maxFraction = reach;
    }
    return true;
}

std::vector<Ref<Collider2D>> World2D::OverlapCircle(const Vec2& center, float radius, LayerMask layers,
                                                    Triggers triggers) {
    Sync();
    const Circle circle(center, radius);

    std::vector<Collider2D*> found;
    FixtureSearch search([&](b2Fixture& fixture) {
        Collider2D& collider = ColliderOf(fixture);
        if (Suits(collider, layers, triggers) && circle.Overlaps(fixture)) found.push_back(&collider);
    });
    m_Solver->QueryAABB(&search, circle.reach);
    SortAndDropRepeats(found);
    return {found.begin(), found.end()};
}

std::vector<Ref<Collider2D>> World2D::OverlapCircleAmong(std::span<Collider2D* const> colliders, const Vec2& center,
                                                         float radius) {
    Sync();
    const Circle circle(center, radius);

    // Only a fixture whose box meets the circle's can overlap it; a body switched off has no place in the world.
    std::vector<Collider2D*> found;
    const auto overlaps = [&](const b2Fixture& fixture) {
        if (!fixture.GetBody()->IsEnabled()) return false;
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
            b2AABB box = fixture.GetAABB(child);
            box.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
            box.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);
            if (b2TestOverlap(box, circle.reach)) return circle.Overlaps(fixture);
        }
        return false;
    };
    for (Collider2D* collider : colliders) {
        if (std::ranges::any_of(collider->m_Fixtures, [&](const b2Fixture* fixture) { return overlaps(*fixture); }))
            found.push_back(collider);
    }
    SortAndDropRepeats(found);
    return {found.begin(), found.end()};
}

}  // namespace torvane
