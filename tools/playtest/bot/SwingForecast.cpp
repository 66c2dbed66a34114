/*
 * Plays the next 1.2 seconds of the climber's motion in small steps and rates the outcome, where
 * lower is better. Carrying on and shooting are both described as a Pull and go through Rate,
 * which makes their ratings comparable. Each step changes the velocity, checks for collisions,
 * moves, and then adds up harm and the map's cost to the goal. Motion and threats are read once on
 * construction, so a forecast suits only the moment at which it was made.
 */
#include "playtest/bot/SwingForecast.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelManager.h"
#include "game/world/animals/Animal.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "playtest/bot/ClimbMap.h"

namespace torvane {
namespace {

constexpr float kStep = 1.0f / 30;  // seconds
constexpr int kSteps = 36;
/// What is due within this time happens whatever the next tap does. Later things matter less and less.
constexpr float kCommittedSeconds = 0.55f;

constexpr float kBodyRadius = 1.25f;
constexpr float kHarmlessImpact = 12;
constexpr float kCostPerImpactSpeed = 3;
constexpr float kCostPerSecondOfDanger = 20;
constexpr float kTargetReward = 25;

constexpr float kThreatsWithin = 45;
/// Nearer than this a goat's hop or kick may meet him; a cat leaps from further, as far as its zone reaches.
constexpr float kAnimalReach = 6;
constexpr float kFallingRockMargin = 2.5f;
constexpr float kFallingRockSpeed = 4;
constexpr float kThreatDanger = 8;

// For trusting a hold that may not last.
constexpr float kHardIceCost = 2;
constexpr float kPanelCost = 2;
constexpr float kLooseObjectCost = 14;

float CostOfTrusting(const GrappleInputManager::Hold& hold) {
    // An object decides the cost by itself; hard ice matters only for a hold without one.
    if (hold.object) return hold.object->GetComponent<CollapsingPanel>() ? kPanelCost : kLooseObjectCost;
    return hold.isHardIce ? kHardIceCost : 0;
}

float ReachOf(const LivingThing& living) {
    const Ref<Animal> animal = living.GetComponent<Animal>();
    const Ref<Collider2D> zone = animal ? animal->AttackZone() : nullptr;
    // Half the zone's width plus the body, but never under 6: a zone 20 wide reaches 11.25.
    return zone ? std::max(kAnimalReach, zone->WorldBounds().Size().x / 2 + kBodyRadius) : kAnimalReach;
}

float Urgency(float time) {
    // Falls evenly from 1 at 0.55 seconds to 0.1 at the end of the forecast; at 0.875, halfway, it
    // is 0.55.
    return time < kCommittedSeconds ? 1 : 1 - InverseLerp(kCommittedSeconds, kSteps * kStep, time) * 0.9f;
}

}  // namespace

SwingForecast::SwingForecast(const PlayerController& climber, const ClimbMap& map, std::optional<Target> target)
    : m_Climber(climber),
      m_Map(map),
      m_Target(target),
      m_Now{climber.m_RigidBody->Position(), climber.m_RigidBody->Velocity()},
      m_Solids(~LevelManager::instance->m_LayersToIgnoreFromGrappleRaycasts) {
    FindThreats();
}

void SwingForecast::FindThreats() {
    for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(m_Now.position, kThreatsWithin, m_Solids)) {
        const Ref<RigidBody2D> body = collider->Body();
        if (!body) continue;
        const Rect bounds = collider->WorldBounds();
        if (const Ref<LivingThing> living = body->GetComponent<LivingThing>()) {
            // A dead animal is no threat, and it does not fall through to the test for moving
            // objects either.
            if (living->m_Alive) m_Threats.push_back({{bounds.Center(), body->Velocity()}, ReachOf(*living)});
        } else if (body->Speed() > kFallingRockSpeed) {
            m_Threats.push_back({{bounds.Center(), body->Velocity()}, Length(bounds.Size()) / 2 + kFallingRockMargin});
        }
    }
}

float SwingForecast::OfCarryingOn() const {
    const GrappleScript& rope = *m_Climber.m_Grapple;
    // The pull is towards the nearest bend of the rope, but its speed depends on the whole length:
    // of 20 units with 8 in the last piece, 12 lie beyond the pivot. With no rope out, an end time
    // of 0 means that it never pulls.
    return Rate({.pivot = rope.NextPoint(),
                 .lengthBeyondPivot = rope.GetTotalRopeLength() - rope.GetRopeLengthOfLastPiece(),
                 .until = rope.IsOut() ? kInfinity : 0});
}

float SwingForecast::OfShooting(const GrappleInputManager::Hold& hold) const {
    const float distance = Distance(m_Now.position, XY(hold.point));
    // The hook's speed halfway along stands for its whole flight. Until it lands nothing pulls
    // him, so the fall in between is part of the rating.
    const float flight = distance / m_Climber.m_Grapple->m_GrappleHookEnd->SpeedAt(distance / 2, distance) + kStep;
    const float until = hold.isHardIce ? GrappleInputManager::Instance->HardIceHoldSeconds() : kInfinity;
    return Rate({.pivot = XY(hold.point), .from = flight, .until = until}) + CostOfTrusting(hold);
}

float SwingForecast::Rate(const Pull& pull) const {
    Motion motion = m_Now;
    float distances = 0;
    float harm = 0;
    bool hasArrived = false;
    for (int step = 0; step < kSteps; ++step) {
        const float time = static_cast<float>(step) * kStep;
        Advance(motion, pull, time);
        // The collision must be settled before the position moves, or he would pass into the rock.
        // Only speed above 12 hurts: an impact of 20 costs (20 - 12) * 3 = 24 before urgency.
        const float excess = std::max(0.0f, Collide(motion) - kHarmlessImpact);
        motion.position += motion.velocity * kStep;

        harm += Urgency(time) *
                (excess * kCostPerImpactSpeed + DangerAt(motion.position, time) * kStep * kCostPerSecondOfDanger);
        hasArrived |= m_Target && Distance(motion.position, m_Target->point) < m_Target->radius;
        // Once he has arrived, every remaining step earns the reward, so sooner is better:
        // arriving at step 18 of 36 brings the average down by 12.5.
        distances += hasArrived ? -kTargetReward : m_Map.CostToGoal(motion.position);
    }
    // Distance is averaged over the steps, but harm is a sum, so that one hard blow is not thinned
    // out.
    return distances / kSteps + harm;
}

void SwingForecast::Advance(Motion& motion, const Pull& pull, float time) const {
    const GrappleScript& rope = *m_Climber.m_Grapple;
    const RigidBody2D& body = *m_Climber.m_RigidBody;
    Vec2 acceleration = Physics2D::Gravity() * body.GravityScale() - motion.velocity * body.Drag();
    if (time >= pull.from && time < pull.until) {
        const Vec2 toPivot = pull.pivot - motion.position;
        const float speed = rope.ReelInSpeedAt(Length(toPivot) + pull.lengthBeyondPivot);
        acceleration += rope.PullForce(Normalized(toPivot), motion.velocity, speed) / body.Mass();
    }
    // Velocity changes before position does, which keeps a swing steadier than the other order
    // would.
    motion.velocity += acceleration * kStep;
}

float SwingForecast::Collide(Motion& motion) const {
    // The map's coarse answer spares five raycasts a step in open air.
    if (!m_Map.IsNearSolid(motion.position)) return 0;

    float impact = 0;
    for (const float feeler : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f}) {
        const Vec2 direction = Rotated(Normalized(motion.velocity), feeler);
        // Each feeler reaches past the body by what he will cover in that direction during the
        // step.
        const float reach = kBodyRadius + std::max(0.0f, Dot(motion.velocity, direction)) * kStep;
        const std::optional<RayHit2D> hit = Physics2D::Raycast(motion.position, direction, reach, m_Solids);
        if (!hit) continue;
        const float closing = std::max(0.0f, -Dot(motion.velocity, hit->normal));
        // Takes away only the speed into the surface, so he slides along it: (3, -10) against a
        // floor becomes (3, 0), an impact of 10. Later feelers start from the corrected velocity,
        // which lets a corner stop him on both sides.
        motion.velocity += closing * hit->normal;
        impact = std::max(impact, closing);
    }
    return impact;
}

float SwingForecast::DangerAt(Vec2 point, float time) const {
    float danger = m_Map.Danger(point);
    for (const auto& [motion, radius] : m_Threats) {
        // Threats are taken to keep their present velocity: one falling at 10 units a second is
        // looked for 5 units lower after half a second. Those that overlap add up.
        if (Distance(point, motion.position + motion.velocity * time) < radius) danger += kThreatDanger;
    }
    return danger;
}

}  // namespace torvane
