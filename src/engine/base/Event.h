#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace torvane {

/// Identifies one subscription, for removing a handler that is not a method.
enum class Subscription : uint64_t { None = 0 };

/// Something that happens, and the handlers that want to hear of it.
///
/// Handlers run in the order they subscribed, from the list as it stood when the raise began. Each has an owner and
/// goes with it, so nothing needs to unsubscribe just because it is being destroyed. A handler takes either all of the
/// event's arguments or none.
template <class... Args>
class Event {
public:
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Add(owner, KeyOf(handler), Adapt(std::bind_front(handler, owner)));
        } else {
            return Add(owner, {}, Adapt(std::move(handler)));
        }
    }

    /// Drops the latest subscription of this method by this owner.
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        RemoveLast([&](const Entry& entry) { return entry.owner == owner && entry.method == KeyOf(method); });
    }

    void Unsubscribe(Subscription subscription) {
        RemoveLast([&](const Entry& entry) { return entry.subscription == subscription; });
    }

    void UnsubscribeAll(const Object* owner) {
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { m_Entries.reset(); }

    bool HasHandlers() const {
        return m_Entries && std::ranges::any_of(*m_Entries, [](const Entry& entry) { return bool(entry.owner); });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = m_Entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner) RunGuarded(entry.owner, "an event handler", [&] { entry.call(args...); });
        }
    }

private:
    using Call = std::function<void(Args...)>;
    using MethodKey = std::array<std::byte, sizeof(&Object::DebugName)>;

    struct Entry {
        Ref<const Object> owner;
        MethodKey method;
        Subscription subscription;
        Call call;
    };
    using Entries = std::vector<Entry>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        return std::bit_cast<MethodKey>(method);
    }

    template <class Handler>
    static Call Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    Subscription Add(const Object* owner, MethodKey method, Call call) {
        Entries& entries = Edit();
        // Sweeping only when the list would grow keeps it short at no cost to a raise.
        if (entries.size() == entries.capacity())
            std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
        entries.push_back({owner, method, Subscription{++m_LastSubscription}, std::move(call)});
        return entries.back().subscription;
    }

    template <class Test>
    void RemoveLast(Test matches) {
        Entries& entries = Edit();
        const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
        if (found != entries.rend()) entries.erase(std::next(found).base());
    }

    /// The list, copied first if a raise is still walking it.
    Entries& Edit() {
        if (m_Entries.use_count() != 1) m_Entries = std::make_shared<Entries>(m_Entries ? *m_Entries : Entries{});
        return *m_Entries;
    }

    std::shared_ptr<Entries> m_Entries;
    uint64_t m_LastSubscription = 0;
};

/// Wraps a callback that will be kept for later so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(Ref<const Object> owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace torvane
