/*
 * Checks whom an event calls when subscriptions are doubled, changed in the middle of a raise, or
 * left behind by a destroyed owner.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"

namespace torvane {
namespace {

struct Listener : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(EventTest, SubscribingTwiceRunsTwiceAndOneRemovalDropsOne) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Add);
    event.Raise(1);
    event.Unsubscribe(&listener, &Listener::Add);
    event.Raise(10);
    EXPECT_EQ(listener.total, 12);
}

TEST(EventTest, ChangesDuringARaiseCountFromTheNextButADeadOwnerIsSkippedAtOnce) {
    Event<> event;
    Object owner;
    auto doomed = std::make_unique<Object>();
    std::string heard;
    Subscription second{};

    // The first raise gives "ab": b was already due when a removed it, and c's owner is dead by
    // its turn. The second gives "ad"; the d that a adds during it would wait for a third.
    event.Subscribe(&owner, [&] {
        heard += 'a';
        event.Unsubscribe(second);
        event.Subscribe(&owner, [&] { heard += 'd'; });
        doomed.reset();
    });
    second = event.Subscribe(&owner, [&] { heard += 'b'; });
    event.Subscribe(doomed.get(), [&] { heard += 'c'; });

    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "abad");
}

}  // namespace
}  // namespace torvane
