/*
 * Turns the contacts recorded during a step into enter, stay and exit calls. Record gathers one
 * contact for each pair of colliders, and Deliver then compares that list with the one before it.
 * Pairs are named by the stays of their colliders, and each list is kept sorted by them, which the
 * binary searches rely on.
 */
#include "engine/physics/ContactLedger.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/World2D.h"

namespace torvane {
namespace {

using Contact = ContactLedger::Contact;

struct Calls {
    void (ICollisionListener2D::*collision)(const Collision2D&);
    void (ITriggerListener2D::*trigger)(Collider2D&);
};

constexpr Calls kEnter{&ICollisionListener2D::OnCollisionEnter2D, &ITriggerListener2D::OnTriggerEnter2D};
constexpr Calls kStay{&ICollisionListener2D::OnCollisionStay2D, &ITriggerListener2D::OnTriggerStay2D};
constexpr Calls kExit{&ICollisionListener2D::OnCollisionExit2D, &ITriggerListener2D::OnTriggerExit2D};

void TellFirst(const Contact& contact, const Calls& calls) {
    // Handlers told earlier, the first side's included, may have destroyed either collider.
    if (!contact.first || !contact.second) return;
    Collider2D& other = *contact.second;
    // A trigger hears only of the collider, so the collision, with the searches for the other's body, is put together
    // only for two solids.
    std::optional<Collision2D> collision;
    if (!contact.overlap) {
        collision = Collision2D{
            .node = other.Owner(),
            .collider = other,
            .body = other.Body(),
            .ownCollider = contact.first,
            .point = contact.point,
            .normal = contact.normal,
            .relativeVelocity = contact.relativeVelocity,
            .ownVelocity = contact.ownVelocity,
        };
    }
    const auto tell = [&](Node& node) {
        collision ? TellListeners(node, calls.collision, *collision) : TellListeners(node, calls.trigger, other);
    };

    Node& node = contact.first->GetNode();
    Node& owner = contact.first->Owner();
    tell(node);
    // A collider on its body's own node would otherwise be told twice.
    if (&owner != &node) tell(owner);
}

void TellBoth(const Contact& contact, const Calls& calls) {
    TellFirst(contact, calls);
    // The other side sees the signs turned: with an own velocity of 1 and a relative one of 3
    // along an axis, it gets 4 and -3.
    TellFirst(contact.Reversed(), calls);
}

}  // namespace

ContactLedger::Pair ContactLedger::PairOf(const Collider2D& a, const Collider2D& b) {
    const uint64_t first = World2D::StayOf(a), second = World2D::StayOf(b);
    // The result of minmax refers to the two locals, and is copied into a Pair before they go.
    // Stays 7 and 3 give {3, 7}, whichever collider comes first.
    return std::minmax(first, second);
}

bool ContactLedger::StillHolds(const Pair& pair, const Contact& contact) {
    return contact.first && contact.second && PairOf(*contact.first, *contact.second) == pair;
}

bool ContactLedger::Holds(const Contacts& contacts, const Pair& pair) {
    return std::ranges::binary_search(contacts, pair, {}, &Contacts::value_type::first);
}

void ContactLedger::Record(const Contact& contact) {
    const Pair pair = PairOf(*contact.first, *contact.second);
    // Finds the pair's entry or the place where it belongs, so inserting there keeps the order.
    auto entry = std::ranges::lower_bound(m_Recorded, pair, {}, &Contacts::value_type::first);
    if (entry == m_Recorded.end() || entry->first != pair) {
        entry = m_Recorded.insert(entry, {pair, {}});
    } else if (contact.ImpactSpeed() <= entry->second.ImpactSpeed()) {
        // An equally hard contact does not replace the earlier one: of impact speeds 2, 5, 3 and
        // 5, the first 5 is kept.
        return;
    }
    // A trigger hears before its visitor; of two solids, the older hears first.
    entry->second = contact.overlap || World2D::StayOf(*contact.first) == pair.first ? contact : contact.Reversed();
}

bool ContactLedger::IsRecorded(const Collider2D& a, const Collider2D& b) const {
    return Holds(m_Recorded, PairOf(a, b));
}

void ContactLedger::Deliver() {
    // The list of the step before is the handlers' to walk while they are told, and then holds the next step's, so
    // that once the lists have grown a step allocates nothing.
    Contacts before = std::exchange(m_Touching, std::exchange(m_Recorded, std::move(m_Spare)));
    // By now m_Touching holds the step just closed and m_Recorded is empty. A handler that leads
    // to Record therefore does not disturb the lists being walked.
    for (const auto& [pair, contact] : before) {
        // An exit carries the contact of the step before, as there is no newer one.
        if (!Holds(m_Touching, pair) && StillHolds(pair, contact)) TellBoth(contact, kExit);
    }
    for (const auto& [pair, contact] : m_Touching) {
        // Asked again for each pair, since a handler called earlier in this loop may have switched
        // a collider off.
        if (!StillHolds(pair, contact)) continue;
        if (!Holds(before, pair)) {
            // A new pair is told of even if it is already resting; only stays are held back by
            // that.
            TellBoth(contact, kEnter);
        } else if (!contact.resting) {
            TellBoth(contact, kStay);
        }
    }
    // Clearing drops the references to colliders but keeps the room for reuse.
    before.clear();
    m_Spare = std::move(before);
}

bool ContactLedger::IsTouching(const Collider2D& collider, LayerMask layers) const {
    return std::ranges::any_of(m_Touching, [&](const auto& entry) {
        const auto& [pair, contact] = entry;
        const bool isFirst = contact.first == &collider;
        // A pair stays listed until the next Deliver even if a collider leaves, so this must come
        // before the other side's node is asked for.
        return (isFirst || contact.second == &collider) && StillHolds(pair, contact) &&
               layers.Contains((isFirst ? contact.second : contact.first)->GetNode().Layer());
    });
}

}  // namespace torvane
